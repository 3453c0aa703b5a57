/*
 * Counts finished levels in GameData and decides from them when an ad or a coin offer is due. Both
 * counting functions test their limit first, so a result that falls short leaves the counters as
 * they were.
 */
#include "forms/common/Interstitial.h"

#include "data/GameData.h"
#include "data/GameRules.h"
#include "forms/common/Navigation.h"
#include "qorCore/component/ui/UIBase.h"
#include "tessel/actions/Actions.h"

namespace qor {

namespace {

constexpr int FIRST_LEVEL_WITH_ADS = 5;
constexpr int FEWEST_WAVES_COUNTED = 4;
constexpr float RESULT_VEIL_DELAY = 0.2f;

} // namespace

void openInterstitialVeil() {
    auto& data = GameData::getInstance();
    data.fullAdPending = true;
    data.videoByFullAd = false;
    openPopUp("loading3");
}

bool countResultForAds(cc::UIBase* resultForm, int level) {
    using namespace tessel::actions;
    // The level test short-circuits the increment. From a counter of 0, the first result makes it
    // 1 and is due, the second makes it 2 and gives false.
    if (level < FIRST_LEVEL_WITH_ADS || ++GameData::getInstance().resultAdCount % 2 == 0)
        return false;
    const auto openVeil = [] {
        GameData::getInstance().passLevelAdPending = true;
        openInterstitialVeil();
    };
    if (areAdsOn())
        resultForm->runAction(sequence({delay(RESULT_VEIL_DELAY), call(openVeil)}));
    return true;
}

void countResultForCoinOffer(int waves) {
    if (waves < FEWEST_WAVES_COUNTED)
        return;
    auto& data = GameData::getInstance();
    data.setIsPopRewardAD(true);
    ++data.resultCount;
}

} // namespace qor
