/*
 * Gives the veil a static function that clears the pending flag as it reads it, so one request
 * shows at most one ad.
 */
#include "forms/shop/store/FormAdLoadingUI.h"

#include "app/ads/ADs.h"
#include "data/GameData.h"

namespace qor {

FormAdLoadingUI::FormAdLoadingUI(Parameters&& parameters)
    : CreateSimpleT(std::move(parameters), showPendingInterstitial) {}

void FormAdLoadingUI::showPendingInterstitial() {
    if (std::exchange(GameData::getInstance().fullAdPending, false))
        ADs::getInstance().showAds(INTERSTITIAL_PLACE);
}

} // namespace qor
