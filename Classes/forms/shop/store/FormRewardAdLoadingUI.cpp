/*
 * Picks the ad when the veil's pause is over, not when it opens, so the choice follows what the
 * game data holds at that moment.
 */
#include "forms/shop/store/FormRewardAdLoadingUI.h"

#include "app/ads/ADs.h"
#include "data/GameData.h"

namespace qor {

FormRewardAdLoadingUI::FormRewardAdLoadingUI(Parameters&& parameters)
    : CreateSimpleT(std::move(parameters), showVideo) {}

void FormRewardAdLoadingUI::showVideo() {
    if (const auto& data = GameData::getInstance(); data.videoByFullAd)
        ADs::getInstance().showAdFull(INTERSTITIAL_PLACE);
    else
        ADs::getInstance().showReward_AD(data.pendingMovieType);
}

} // namespace qor
