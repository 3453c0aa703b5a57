#pragma once

#include "data/GameTypes.h"
#include "data/util/Bits.h"
#include "data/util/GuardedArray.h"
#include "data/util/TimeStamp.h"

#include <string>

/// The saved half of GameData. Anyone reads these members; they change only through GameData's setters, which save
/// them. Keys and defaults are in GameDataKeys.cpp. Times are seconds since the epoch.
struct PlayerProgress {
    // Settings.
    bool musicOn = false;
    bool soundOn = false;
    std::string language; ///< "en", "cn", "kr" or "jp"; empty until chosen.
    std::string iosVersion;
    std::string fbUserId;
    bool firstLoginFB = false;
    bool ratedUs = false;
    bool newUserLog = false;
    bool showWebView = false;
    bool tips = false;

    // Levels, bosses and endless mode.
    int topLevel = 0; ///< The highest open normal level.
    bool hasShownTeach = false;
    Bits<210> levelsTeached;                                        ///< By level - 1.
    GuardedArray<Bits<Difficulty::COUNT>, LEVEL_COUNT> levelPassed; ///< By level - 1.
    int findBossIndex = 0;                                          ///< -1 is none.
    Bits<BOSS_COUNT> bossRewardTaken;
    GuardedArray<GuardedArray<int, Difficulty::COUNT>, BOSS_COUNT> bossJewels;
    GuardedArray<Bits<Difficulty::COUNT>, BOSS_COUNT> bossPassed;
    GuardedArray<int, Difficulty::COUNT> bossKillsByDifficulty;
    bool firstCompeteBoss = false;
    bool firstBeatBoss = false;
    int highWave = 0;
    int endlessWaveIndex = 0;

    // Planes.
    Bits<PLANE_COUNT> planeUnlocked;
    Bits<PLANE_COUNT> planeReminded;
    GuardedArray<int, PLANE_COUNT> planeLevelLimit;
    GuardedArray<int, PLANE_COUNT> planePowerLevel;
    GuardedArray<int, PLANE_COUNT> planeDodgeLevel;
    GuardedArray<int, PLANE_COUNT> planeShipCount;

    // Goods.
    GuardedArray<int, PropKind::COUNT> propCounts;
    int titanDebrisCount = 0;
    int normalBoxCount = 0;
    int epicBoxCount = 0;
    qor::TimeStamp normalBoxTime = 0;
    qor::TimeStamp epicBoxTime = 0;
    bool firstOpenBox = false;

    // Today.
    int todayTaskIndex = 0;
    GuardedArray<int, DAILY_TASK_TYPE_COUNT> dailyCounters;
    int todayFirstCoins = 0;
    int todayFirstJewels = 0;
    int todayFirstStars = 0;
    Bits<DAILY_TASK_COUNT> dailyTasksClaimed;
    Bits<DAILY_CHEST_COUNT> dailyChestsTaken;
    int signInIndex = 0;
    bool hasSignInToday = false;
    bool signInShownToday = false;
    int intervalDays = 0; ///< Day roll-overs since the last reset.
    int showPassLevelCount = 0;
    int jewelUFOCount = 0;
    qor::TimeStamp jewelUFOTime = 0;

    // All-time counters and achievements.
    int accCostCoinCount = 0;
    int accCostJewelCount = 0;
    int accBeatEnemyCount = 0;
    int accBeatBossCount = 0;
    int accBuyPropCount = 0;
    int accPlayLuckyCount = 0;
    int accHeroDieCount = 0;
    GuardedArray<Bits<ACHIEVEMENT_COUNT>, ACHIEVEMENT_LEVEL_COUNT> achievementsClaimed; ///< By level, then type.

    // Lucky wheels.
    bool lotteryWatchVideo = false;
    bool lotteryFreeSpin = false;
    qor::TimeStamp lotteryTime = 0;
    qor::TimeStamp winLotteryTime = 0;
    bool firstShowWinLottery = false;
    int winLotteryCount = 0;
    int mainLotteryCount = 0;

    // Ads.
    int watchADCount = 0;
    bool adsRemoved = false; ///< For good, by purchase.
    bool adsRemovedToday = false;
    bool foreverVip = false;
    bool popRewardAD = false;
    int subAdCount = 0;
    bool freeOneAD = false;
    bool refreshReward = false;

    // Offers.
    bool needRestore = false;
    qor::TimeStamp giftTime = 0;
    int giftType = 0;
    bool gift099 = false; ///< The smallest gift is still on offer.
    qor::TimeStamp athenaTime = 0;
    bool athenaNotOpened = false;
    bool firstShowLegendPack = false;
    bool legendPackBought = false;
    qor::TimeStamp legendPackTime = 0;

    // Seasonal events.
    Bits<3> halloweenBought;
    Bits<3> halloweenGiven;
    float halloweenCost = 0;
    bool christmasOpen = false;
    std::string christmasItemIds;
    int totalBellCount = 0;
    int curBellCount = 0;
    int christmasRefreshesLeft = 0;
    Bits<5> christmasSold;
    Bits<5> christmasRewardsTaken;
};
