#pragma once

#include "data/GameBlackboard.h"
#include "data/PlayerProgress.h"
#include "data/save/SavedFields.h"
#include "qorCore/component/base/SingletonT.h"

#include <functional>
#include <memory>
#include <string>

namespace cc {
class UIBase;
}
class BackKeyRegistry;

/// The state of the player, which every part of the game reads and changes.
/// What is saved is in PlayerProgress, and each setter here writes its key at once; what lasts only while the game
/// runs is in GameBlackboard. With a level, plane, boss or other number out of range a getter gives 0 or false and a
/// setter does nothing.
class GameData : public cc::SingletonT<GameData>, public PlayerProgress, public GameBlackboard {
public:
    GameData();
    ~GameData();

    /// Runs before any other manager reads the store, because they need the masks.
    void load();
    /// Writes the bell counts that the type names.
    void save(GameDataSaveType type);

    // Store the value as given.
    void setMusic(bool value);
    void setSound(bool value);
    void setWatchVideo(bool value);
    void setFreeSpin(bool value);
    void setFirstHasShowToday(bool value);
    void setIsPayToClostAD(bool value);
    void setRemoveOneDayAD(bool value);
    void setForeverVip(bool value);
    void setIsPopRewardAD(bool value);
    void setIsFreeOneAD(bool value);
    void setTips(bool value);
    void setRefeshReward(bool value);
    void setNewUserLog(bool value);
    void setWebviewShow(bool value);
    void setFirstShowLPack(bool value);
    void setBuyLPack(bool value);
    void setTodayTaskIndex(int value);
    void setTodayFirstInGameCoinNum(int value);
    void setTodayFirstInGameDiamondNum(int value);
    void setTodayFirstInGameStarsNum(int value);
    void setFindBossIndex(int value);
    void setGiftType(int value);
    void setLanguage(const std::string& value);
    void setIosVersion(const std::string& value);
    void setFBUserId(const std::string& value);
    void setChirtmasItemID(const std::string& value);

    // Store a time.
    void setLotteryTime(qor::TimeStamp seconds);
    void setNormalBoxTime(qor::TimeStamp seconds);
    void setEpicBoxTime(qor::TimeStamp seconds);
    void setgiftTime(qor::TimeStamp seconds);
    void setJewelUFOTime(qor::TimeStamp seconds);
    void setAthenaTime(qor::TimeStamp seconds);
    void setLegendPTime(qor::TimeStamp seconds);
    void setWinLotteryTime(qor::TimeStamp seconds);

    // Add the amount.
    void setAccCostCoinCount(int amount);
    void setAccCostJewelCount(int amount);
    void setAccBuyPropCount(int amount);
    void setJewelUFOCount(int amount);
    void setChirsShopRefCount(int amount);
    void setWinLotteryCount(int amount);
    void setMainLotteryCount(int amount);
    void setWatchADCount(int amount);
    void addPlaneShipCount(int plane, int amount);
    void setPropCount(int kind, int amount);
    void addFireCount(int amount);
    void addMaxFireCount(int amount);
    void addLifeCount(int amount);
    void addBombCount(int amount);
    void addShiledCount(int amount);
    void setHallowenCost(float amount);

    // Add one.
    void setAccBeatEnemyCount();
    void setAccBeatBossCount();
    void setAccPlayLuckyCount();
    void setAccHeroDieCount();
    void setSignInIndex();
    void setShow2Ad();
    void setIntervalDay();
    void setDiffModeBossDieCount(int difficulty);

    // A negative value adds one, any other is stored.
    void setPowerLevel(int plane, int value);
    void setDodgeLevel(int plane, int value);
    void setEndlessWaveIndex(int value);
    void setBossDiffModeGetJewel(int boss, int difficulty, int value);

    // Raise a flag.
    void setHasShowTeachUI();
    void setHasSignInToday();
    void setIsRateUs();

    // Clear a flag, a counter or a whole set.
    void resetSignInEveryDay();
    void setFirstOpenBox();
    void setFirstCompeteBoss();
    void setFirstBeatBoss();
    void setIsFirstLoginFB();
    void setGift099One();
    void setReStore();
    void openAthenaTime();
    void setIsCloseChirs();
    void setFirstShowWinL();
    void resetSignIn28Days();
    void resetInervalDay();
    void resetDailyTaskComplete();
    void resetAccDailyTaskReward();
    void resetChirsSold();

    // Set one bit.
    void setPlaneRemind(int plane);
    void setIsGetBossReward(int boss);
    void setDailyTaskComplete(int task);
    void setAccDailyTaskReward(int chest);
    void setBuyHallowenGift(int pack);
    void setGiveHallowenGift(int gift);
    void setChirsSold(int item);
    void setChirsReward(int reward);
    void setIsLevelTeached(int level);
    void setIsPassLevelMode(int level, int difficulty);
    void setIsPassBossMode(int boss, int difficulty);

    // Daily counters: 0 resets, any other amount is added. The star counter alone stores what it is given.
    void setPlayNormalCount(int amount);
    void setBeatBossCount(int amount);
    void setPlayEndlessCount(int amount);
    void setPlayLotteryCount(int amount);
    void setBuyPropCount(int amount);
    void setStarCount(int amount);
    void setUpgradePlaneCount(int amount);
    void setCostCoinCount(int amount);
    void setCostDiamondCount(int amount);
    void setcoinCount(int amount);
    void setOpenBoxCount(int amount);
    void setDailyNumManager(DailyTaskType type, int amount);
    /// -1 for an unknown type.
    int getDailyNumManager(DailyTaskType type) const;

    // These also report milestones to the host.
    void setTopLevel(int level);
    void setPlaneUnclock(int plane);
    /// A negative value adds one.
    void setLevelLimit(int plane, int value);

    // These add the amount and have the open forms refreshed.
    void setTitanDebrisCount(int amount);
    void setNormalBoxCount(int amount);
    void setEpicBoxCount(int amount);

    /// -1 resets, any other amount is added.
    void setShowPasslevelCount(int amount);
    /// Keeps the best.
    void setHighWave(int wave);
    /// Claims the type at its current level, which moves it on to the next.
    void setAchievementComplete(int type);

    // These add in memory; `save` writes the result.
    void setTotalBellCount(int amount);
    void setCurBellCount(int amount);

    bool getIsPassLevelMode(int level, int difficulty) const { return levelPassed[level - 1].test(difficulty); }
    bool getIsLevelTeached(int level) const { return levelsTeached.test(level - 1); }
    int getBossDiffModeGetJewel(int boss, int difficulty) const { return bossJewels[boss][difficulty]; }
    int getPropCount(int kind) const { return propCounts[kind]; }
    bool isDailyTaskComplete(int task) const { return dailyTasksClaimed.test(task); }
    bool isGetAccDailyTaskReward(int chest) const { return dailyChestsTaken.test(chest); }
    bool getBuyHallowenGift(int pack) const { return halloweenBought.test(pack); }
    bool getGiveHallowenGift(int gift) const { return halloweenGiven.test(gift); }
    /// The number of levels claimed, at most 5.
    int getAchievementLevel(int type) const;
    /// True once the current level is claimed, which only stays so for the last level.
    bool getAchievementComplete(int type) const;

    // Seconds that have passed since the last free box.
    int getNormalBoxRemianTime() const;
    int getEpicBoxRemianTime() const;
    /// Seconds from one video spin of the wheel to the next.
    int getLotteryVideoWait() const;
    /// Seconds since the last free wheel spin. Turns the video spin back on when its wait is over.
    int getLotteyTime();
    /// What is left of the 48-hour Athena offer as HH:MM:SS; empty when it is over.
    std::string getAthenaT() const;

    /// The combat power that the menus show and that levels recommend.
    int planeTotalPower() const;
    /// The attack after the plane's power upgrades, 6 % each.
    int getPowerAttack(int plane, int attack) const;
    /// Whether the player can pay for the next power or level step of some unlocked plane.
    bool isCanShowPoint() const;

    // Masks.
    /// Draws a new offset for the slot. The value that it masks must be written in the same frame.
    void setConfusionCoefficient(MaskSlot slot);
    int getConfusionCoefficient(MaskSlot slot) const { return masks[static_cast<int>(slot)]; }

    // The keys that end in a number.
    static std::string getPlaneLevelLimitKey(int plane);
    static std::string getPlanePowerLevelKey(int plane);
    static std::string getPlaneDodgeLevelKey(int plane);
    static std::string getPlaneShipKey(int plane);
    static std::string getAchievementTypeKey(int achievementLevel);
    static std::string getLevelIndexKey(int levelIndex);
    static std::string getBossIndexKey(int boss);
    static std::string getDiffBossGetJewelKey(int boss, int difficulty);
    static std::string getDiffBossDieIndexKey(int difficulty);

    // The battle; nothing here is saved.
    /// Whether the prop is loaded for the coming battle.
    bool getPropType(int kind) const { return propSelected[kind]; }
    void setPropType(int kind, bool selected) { propSelected[kind] = selected; }
    void setCurWave(int wave);
    void setCurPowerWave(int fireLevel);
    void resetIsOverArray() { ramTriggers.fill(false); }

    // Purchases and rewards.
    void disposeBuySccucessItemData(int kind, int count) { boughtItem = {kind, count}; }
    void setSccucessItemData(int kind, int count) { grantedItem = {kind, count}; }
    void showPayGemCallBackFunc(int productId) const;
    void refreshButtonCallBackFunc() const;

    // The back key.
    /// Keeps the handler until the form leaves the scene. It should act only when `keyBackPopUpName` is its form's.
    void registerUIKeyBackFunction(cc::UIBase* form, std::function<void()> handler);
    void unregisterUIKeyBackFunction(cc::UIBase* form);
    /// Calls every handler, on a later frame.
    void callUIKeyBackFunction();
    /// Plays the form's leave animation.
    void executeUIOutAction(cc::UIBase* form);
    /// True while such an animation runs; the back key is ignored meanwhile.
    bool isOutActionRunning() const;

    void setIsFullOneAD(bool allowed) { oneFullAdAllowed = allowed; }
    /// Uses up the allowance for one interstitial, and shows it unless ads are off.
    void showOneFullAD();
    /// Puts the picture that fills the sides of a wide screen behind the node's children.
    static void showPadSide(tessel::Node* node, bool show);

private:
    void declareKeys();
    void declareSettingKeys();
    void declareLevelKeys();
    void declarePlaneAndGoodsKeys();
    void declareDailyKeys();
    void declareOfferKeys();
    void addAndRefresh(int& count, int amount);

    SavedFields saved;
    GuardedArray<int, MASK_SLOT_COUNT> masks;
    GuardedArray<bool, PropKind::COUNT> propSelected;
    std::unique_ptr<BackKeyRegistry> backKeys;
};
