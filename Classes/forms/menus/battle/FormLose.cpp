/*
 * Closes a lost level: resets the win streak, counts the loss, pays for the kills and offers
 * retry, map, upgrade and video. The constructor does the bookkeeping once, before the buttons can
 * act. Both retry and goToMap hand the level on through gameStateM before the battle is left, and
 * they differ in what opens afterwards.
 */
#include "forms/menus/battle/FormLose.h"

#include "app/gameStateM.h"
#include "app/host/HostCalls.h"
#include "app/online/DcUtil.h"
#include "battle/effects/SoundManager.h"
#include "battle/flow/DungeonManager.h"
#include "data/GameData.h"
#include "forms/common/Goods.h"
#include "forms/common/Interstitial.h"
#include "forms/common/VideoOffer.h"
#include "qorCore/component/tools/Tools.h"

namespace qor {

namespace {

constexpr const char* KILLS_LABEL = "tb6";
constexpr const char* COINS_LABEL = "tb7";
constexpr const char* RETRY_BUTTON = "or7";
constexpr const char* MAP_BUTTON = "or13";
constexpr const char* UPGRADE_BUTTON = "or11";
constexpr const char* UPGRADE_POINT = "or10";
constexpr const char* VIDEO_BUTTON = "or8";
constexpr int LOSSES_BEFORE_HELP = 4;

} // namespace

FormLose::FormLose(Parameters&& parameters)
    : Form(std::move(parameters)), level(DungeonManager::getInstance().curLevel) {
    ignoreBackKey(BATTLE_RESULT);
    auto& data = GameData::getInstance();
    data.winStreak = 0;
    SoundManager::setMusicPause();
    // Level 1 sits at index 0. After three earlier losses this one makes the count 4 and opens the
    // help, as does each later loss until FormNormal1Win zeroes the count.
    if (++data.levelFailCount[level - 1] >= LOSSES_BEFORE_HELP)
        post([] { openPopUp("sssupport"); });
    countResultForAds(this, level);
    initUIStatus();
    showRedPoint();
    countResultForCoinOffer(data.curWave);
    if (data.levelDifficulty == Difficulty::NORMAL && level != DungeonManager::TRIAL_LEVEL)
        post([this] { DcUtil::failLevel(level); });
}

void FormLose::initUIStatus() {
    onClick(RETRY_BUTTON, [this] { retry(); });
    onClick(MAP_BUTTON, [this] { goToMap(); });
    onClickPosted(UPGRADE_BUTTON, [] { DcUtil::onEvent("lose_upgrade"); });
    if (hasControls({KILLS_LABEL, COINS_LABEL})) {
        const int kills = GameData::getInstance().battleKills;
        setText(KILLS_LABEL, kills);
        setText(COINS_LABEL, kills);
        grant(Goods::coins(kills));
    }
    // This video grants nothing.
    show(VIDEO_BUTTON, jniHasRewardAd());
    onVideoClick(VIDEO_BUTTON, [] { requestVideo(MovieType::DropJewel); });
}

void FormLose::showRedPoint() {
    show(UPGRADE_POINT, GameData::getInstance().isCanShowPoint());
}

void FormLose::retry() {
    gameStateM::getInstance().nextLevel = level;
    DungeonManager::getInstance().curLevel = level;
    post([] {
        endBattle();
        openPopUp("gamein");
    });
}

void FormLose::goToMap() {
    // A second tap finds the form closed and does nothing.
    if (!isOpen())
        return;
    GameData::getInstance().leavingBattle = true;
    close();
    gameStateM::getInstance().nextLevel = level;
    // The task captures nothing from the form, which has already been told to close.
    cc::Tools::pushFunctionToTesselThread([] {
        DcUtil::onEvent("lose_map");
        gameStateM::getInstance().returnState = gameStateM::Return::FromLevel;
        leaveBattleForMenu();
    });
}

} // namespace qor
