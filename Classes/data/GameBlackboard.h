#pragma once

#include "data/GameTypes.h"
#include "data/util/GuardedArray.h"
#include "data/util/TimeStamp.h"
#include "tessel/base/Ref.h"

#include <functional>
#include <string>

namespace tessel {
class Node;
}

/// The half of GameData that is never saved: what battle and forms leave for each other while the game runs.
struct GameBlackboard {
    /// A kind of goods and an amount, handed to the pop-up that shows it.
    struct Item {
        int kind = 0;
        int count = 0;
    };

    static constexpr int NO_TEACH_REQUEST = 22;
    static constexpr int RAM_TRIGGER_COUNT = 200;

    // The coming battle.
    BattleMode gameMode = BattleMode::Normal;
    int levelDifficulty = Difficulty::NORMAL;
    int bossDifficulty = Difficulty::NORMAL;
    int shipPlaneId = 0; ///< The plane whose ship is loaded for one battle; 0 is none.
    int tryPlaneId = 0;  ///< The plane of the trial flight.
    int winStreak = 0;   ///< Normal wins in a row without a revive; enemies grow tougher with it.

    // The running battle.
    int extraLives = 0;
    int battleKills = 0;
    int battleBossKills = 0;
    int battleBellCount = 0;
    int battleJewelScore = 0;
    bool flyingTrialPlane = false; ///< The hero is `shipPlaneId`.
    bool bossClearRequested = false;
    int bossClearIndex = 0; ///< The scene object that `bossClearRequested` is about.
    bool leavingBattle = false;
    int curWave = 0;
    int curPowerWave = 0; ///< The hero's fire level + 1.
    std::function<void(int)> waveListener;
    std::function<void(int)> powerWaveListener;
    GuardedArray<bool, RAM_TRIGGER_COUNT> ramTriggers; ///< By object id.
    GuardedArray<int, LEVEL_COUNT> levelReviveStage;   ///< Revive offers taken, by level - 1.
    GuardedArray<int, BOSS_COUNT> bossReviveStage;
    GuardedArray<int, LEVEL_COUNT> levelFailCount; ///< Losses, by level - 1.

    // What a battle leaves for the menus.
    bool trialOfferPending = false;
    bool starsPending = false;
    int resultCount = 0;
    int resultAdCount = 0;
    int bossRewardKind = 0;
    int bossRewardNum = 0;

    // Ads.
    MovieType pendingMovieType = MovieType::None;
    bool fullAdPending = false;
    bool videoByFullAd = false; ///< An interstitial stands in for the next video.
    bool passLevelAdPending = false;
    bool oneFullAdAllowed = true;
    bool removeAdsOfferPending = true;
    bool speedUpFromVideo = true; ///< The hangar counts a watched video only while its flag is set.
    bool kingBoxFromVideo = true;

    // Purchases and rewards.
    std::function<void(int productId)> payGemCallBack;
    std::function<void()> refreshButtonCallBack;
    Item boughtItem{.kind = CANBUY_NONE}; ///< Shown by "getitem".
    Item grantedItem;                     ///< Shown by "getrichang".
    int buyItemIndex = 0;
    tessel::Ref<tessel::Node> buyItemIcon; ///< Kept here until the prop shop shows it.
    bool needQueryVip = false;
    bool vipRewardPending = false;
    bool legendTimeRun = false;
    bool valuePackFromMenu = false;

    // Menus.
    /// The top pop-up when the back key was pressed, until the press has acted there or the pop-up has left.
    std::string keyBackPopUpName;
    int teachRequest = NO_TEACH_REQUEST;
    bool newDay = false; ///< The day rolled over during this run.
    bool versionOk = true;
    bool lotteryFromEntry = false;
    bool upgradePlaneHint = false;
    int upgradePlaneHintId = 0;
    int wingmanEditPlane = 0;
    int pvpDataIndex = 0;
    qor::TimeStamp runStartTime = 0; ///< Seconds since the epoch.
    bool saveFailureTold = false;    ///< The player knows that progress could not be saved.
    bool saveMovedTold = false;      ///< The player knows that an unreadable save was put aside.
};
