#pragma once

namespace cc {
class UIBase;
}

namespace qor {

/// Opens the veil behind which an interstitial is asked for.
void openInterstitialVeil();

/// Counts the result of a level from 5 on. Every second one is due for ads: it gives true and, while ads are on,
/// opens the veil a moment later.
bool countResultForAds(cc::UIBase* resultForm, int level);

/// Counts the result of a level of four waves or more towards the main menu's offer of coins for a video.
void countResultForCoinOffer(int waves);

} // namespace qor
