/*
 * Shows how far an endless run went and what it pays, then lets the player take the coins as they
 * are or multiplied through the offer. The wave is copied on construction and feeds the labels,
 * the payout and the report. The next button stays hidden until the form's refresh ends the offer,
 * and it leads back to the menu.
 */
#include "forms/menus/battle/FormEndless1Win.h"

#include "app/ads/ADs.h"
#include "app/online/DcUtil.h"
#include "battle/effects/SoundManager.h"
#include "data/ECOManager.h"
#include "data/GameData.h"
#include "forms/menus/battle/ResultRules.h"

namespace qor {

namespace {

constexpr const char* WAVE_LABEL = "tb6";
constexpr const char* BEST_WAVE_LABEL = "tb9";
constexpr const char* WAVES_TO_GO_LABEL = "tb7";
constexpr const char* COINS_LABEL = "tb8";
constexpr const char* COLLECT_LABEL = "tb12";
constexpr const char* SPARE_BUTTON = "or11";
constexpr const char* NEXT_BUTTON = "or4";
constexpr const char* PROMOTION_ANCHOR = "or18";
const DoubleCoinOffer::Layout OFFER{
    .collectButton = "or9",
    .multipliedLabel = "tb13",
    .video = {.button = "or10", .noNetwork = "or16", .waiting = "or15", .hiddenOnPlay = "or13"},
};

} // namespace

FormEndless1Win::FormEndless1Win(Parameters&& parameters)
    : Form(std::move(parameters)), wave(GameData::getInstance().curWave), offer(*this, OFFER) {
    ignoreBackKey(BATTLE_RESULT);
    SoundManager::setMusicPause();
    initUI();
    initButtom();
    initUIStatus();
    post([this] { statisticsWaveRange(); });
    showAD();
    onRefresh([this] { refreshUI(); });
}

void FormEndless1Win::initUI() {
    offer.rollMultiplier();
}

void FormEndless1Win::initButtom() {
    hideAll({SPARE_BUTTON, NEXT_BUTTON});
    offer.open([] { ADs::closeNativeBanner("native"); });
    onClickPosted(NEXT_BUTTON, leaveBattleForMenu);
}

void FormEndless1Win::initUIStatus() {
    // If one of these labels is missing, the method stops before setCoins, so the offer gets no
    // amount from here.
    if (!hasControls({WAVE_LABEL, BEST_WAVE_LABEL, WAVES_TO_GO_LABEL, COINS_LABEL}))
        return;
    const auto& data = GameData::getInstance();
    const int coins = endlessCoins(wave);
    setText(WAVE_LABEL, wave);
    setText(BEST_WAVE_LABEL, data.highWave);
    setText(WAVES_TO_GO_LABEL, wavesToNextMilestone(wave, data.endlessWaveIndex));
    setText(COINS_LABEL, coins);
    if (control(OFFER.multipliedLabel))
        setText(COLLECT_LABEL, coins);
    offer.setCoins(coins);
}

void FormEndless1Win::statisticsWaveRange() {
    reportResultEvent("showDoubleAD");
    DcUtil::onEvent("endless", numbered("key,wave_", endlessWaveBucket(wave)));
}

void FormEndless1Win::showAD() {
    promotion.showAt(control(PROMOTION_ANCHOR));
}

void FormEndless1Win::refreshUI() {
    // Ends the offer before the next button appears, so collecting and leaving are not on offer
    // together.
    offer.finish();
    hide(SPARE_BUTTON);
    show(NEXT_BUTTON);
    // The label now gives the pending coins, which can differ from the plain payout after a
    // multiplied collection.
    setText(COINS_LABEL, ECOManager::getInstance().pendingCoin);
}

} // namespace qor
