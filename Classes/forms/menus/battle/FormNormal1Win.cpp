/*
 * Closes a won level: moves the player's progress on, works out the coins, records stars and
 * reports the result. The total goes to the offer, which collects it plain or multiplied; the
 * first levels may get a shorter screen with a plain collect button. The form's refresh then ends
 * the offer, shows the pending coins and, when due, replaces the form with the lucky box.
 */
#include "forms/menus/battle/FormNormal1Win.h"

#include "app/gameStateM.h"
#include "app/host/HostCalls.h"
#include "app/host/abManager.h"
#include "app/online/DcUtil.h"
#include "battle/effects/SoundManager.h"
#include "battle/flow/DungeonManager.h"
#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/util/Tools.h"
#include "forms/common/Interstitial.h"
#include "qorCore/component/tools/Tools.h"
#include "tessel/base/Clock.h"

namespace qor {

namespace {

constexpr const char* NEW_STARS = "or7";
constexpr const char* KILLS_LABEL = "tb3";
constexpr const char* BOSSES_LABEL = "tb5";
constexpr const char* AWARD_LABEL = "tb7";
constexpr const char* TOTAL_LABEL = "tb9";
constexpr const char* COLLECT_LABELS[]{"tb10", "tb13"};
constexpr const char* SHORT_COLLECT_BUTTON = "or20";
constexpr const char* WHEEL_BUTTON = "or18";
constexpr const char* NEXT_BUTTON = "or2";
constexpr const char* PROMOTION_ANCHOR = "or25";
const DoubleCoinOffer::Layout OFFER{
    .collectButton = "or16",
    .multipliedLabel = "tb11",
    .video = {.button = "or17", .noNetwork = "or23", .waiting = "or22", .hiddenOnPlay = "or19"},
};

constexpr int COINS_PER_BOSS = 100;
constexpr int FIRST_FULL_SCREEN_LEVEL = 4;
constexpr int FIRST_WHEEL_LEVEL = 5;
constexpr int WHEEL_PAUSE_SECONDS = 600;
constexpr int COIN_REPORT_LEVEL_STEP = 10;
constexpr int MOST_COINS_REPORTED = 1'000'000;

// New users are reported twice, under the common name and one of their own.
void reportCoins(int level, int coins) {
    const std::string value = numbered("value,", coins);
    jniTrackEvent(numbered("coin_lv", level), value);
    if (GameData::getInstance().newUserLog)
        jniTrackEvent(numbered("new_coin_lv", level), value);
}

} // namespace

FormNormal1Win::FormNormal1Win(Parameters&& parameters)
    : Form(std::move(parameters)), level(DungeonManager::getInstance().curLevel),
      difficulty(GameData::getInstance().levelDifficulty), offer(*this, OFFER) {
    ignoreBackKey(BATTLE_RESULT);
    SoundManager::setMusicPause();
    eventStatistics();
    initUI();
    popAD();
    initUIStatus();
    initButtom();
    addStar();
    onRefresh([this] {
        // The labels are updated first, as showLottery may close the form.
        refreshUI();
        showLottery();
    });
}

bool FormNormal1Win::isShortScreen() const {
    // With the switch on, levels 1 to 3 get the short screen; level 4 is the first full one.
    return abManager::getInstance().front_3 && level < FIRST_FULL_SCREEN_LEVEL;
}

void FormNormal1Win::eventStatistics() {
    auto& data = GameData::getInstance();
    // Holds for the newest level only. Winning level 7 for the first time makes 8 the top level;
    // winning it again changes neither progress nor the loss count.
    if (level == data.topLevel) {
        data.setTopLevel(level + 1);
        gameStateM::getInstance().nextLevel = level + 1;
        const int coins = ECOManager::getInstance().coins;
        // Levels 10, 20, 30 and so on are reported, 25 is not, nor are balances above a million.
        if (coins <= MOST_COINS_REPORTED && level % COIN_REPORT_LEVEL_STEP == 0)
            post([this, coins] { reportCoins(level, coins); });
        data.levelFailCount[level - 1] = 0;
    }
    if (difficulty != Difficulty::NORMAL)
        return;
    post([this] {
        if (level >= 1)
            DcUtil::finishLevel(level);
        reportResultEvent("showDoubleAD");
    });
}

void FormNormal1Win::initUI() {
    if (!isShortScreen())
        offer.rollMultiplier();
}

void FormNormal1Win::popAD() {
    if (countResultForAds(this, level))
        promotion.showAt(control(PROMOTION_ANCHOR));
}

void FormNormal1Win::initUIStatus() {
    if (!hasControls({KILLS_LABEL, BOSSES_LABEL, AWARD_LABEL, TOTAL_LABEL}))
        return;
    const auto& data = GameData::getInstance();
    const int bossCoins = data.battleBossKills * COINS_PER_BOSS;
    const int award = ECOManager::getInstance().getAwardCoin(level, difficulty);
    // For example 40 kills, 2 bosses and an award of 150 give 40 + 200 + 150 = 390.
    const int total = data.battleKills + bossCoins + award;
    setText(KILLS_LABEL, data.battleKills);
    setText(BOSSES_LABEL, bossCoins);
    setText(AWARD_LABEL, award);
    setText(TOTAL_LABEL, total);
    for (const char* label : COLLECT_LABELS)
        setText(label, total);
    offer.setCoins(total);
}

void FormNormal1Win::initButtom() {
    hideAll({WHEEL_BUTTON, NEXT_BUTTON});
    show(SHORT_COLLECT_BUTTON, isShortScreen());
    // The short screen has no multiplier, since initUI did not roll one, so the offer's controls
    // go away.
    if (isShortScreen())
        offer.hideControls();
    else
        offer.open();
    onClickPosted(SHORT_COLLECT_BUTTON, [this] { offer.collect(); });
    onClickPosted(WHEEL_BUTTON, [this] {
        openPopUp("luckybox1");
        close();
    });
    onClickPosted(NEXT_BUTTON, [] {
        gameStateM::getInstance().returnState = gameStateM::Return::FromLevel;
        leaveBattleForMenu();
    });
}

void FormNormal1Win::addStar() {
    auto& data = GameData::getInstance();
    // Stars are due once for each level and difficulty, so a replay shows none.
    if (!data.getIsPassLevelMode(level, difficulty)) {
        show(NEW_STARS);
        data.starsPending = true;
        data.setIsPassLevelMode(level, difficulty);
    }
    countResultForCoinOffer(DungeonManager::getInstance().getNormalTotalWave());
}

void FormNormal1Win::refreshUI() {
    offer.finish();
    hideAll({WHEEL_BUTTON, SHORT_COLLECT_BUTTON});
    show(NEXT_BUTTON);
    setText(TOTAL_LABEL, ECOManager::getInstance().pendingCoin);
}

void FormNormal1Win::showLottery() {
    auto& data = GameData::getInstance();
    // The first time skips the wait; later the wheel needs 600 seconds since the stored time.
    const bool due = data.firstShowWinLottery || Tools::secondsSince(data.winLotteryTime) >= WHEEL_PAUSE_SECONDS;
    if (level < FIRST_WHEEL_LEVEL || !due || !isOpen())
        return;
    data.setWinLotteryTime(tessel::Clock::seconds());
    // The task holds no reference to the form, so it can run after close.
    cc::Tools::pushFunctionToTesselThread([] { openPopUp("luckybox1"); });
    close();
}

} // namespace qor
