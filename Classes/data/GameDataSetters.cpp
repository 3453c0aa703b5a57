// The setters of GameData that are one rule applied to one member.

#include "data/GameData.h"

// The setters hand the member to saved instead of assigning it, so that the store takes part in
// the change. A plain assignment to the member would go past it.
void GameData::setMusic(bool value) {
    saved.store(musicOn, value);
}

void GameData::setSound(bool value) {
    saved.store(soundOn, value);
}

void GameData::setWatchVideo(bool value) {
    saved.store(lotteryWatchVideo, value);
}

void GameData::setFreeSpin(bool value) {
    saved.store(lotteryFreeSpin, value);
}

void GameData::setFirstHasShowToday(bool value) {
    saved.store(signInShownToday, value);
}

// Kept apart from the one-day flag of setRemoveOneDayAD: storing either leaves the other as it
// was.
void GameData::setIsPayToClostAD(bool value) {
    saved.store(adsRemoved, value);
}

void GameData::setRemoveOneDayAD(bool value) {
    saved.store(adsRemovedToday, value);
}

void GameData::setForeverVip(bool value) {
    saved.store(foreverVip, value);
}

void GameData::setIsPopRewardAD(bool value) {
    saved.store(popRewardAD, value);
}

void GameData::setIsFreeOneAD(bool value) {
    saved.store(freeOneAD, value);
}

void GameData::setTips(bool value) {
    saved.store(tips, value);
}

void GameData::setRefeshReward(bool value) {
    saved.store(refreshReward, value);
}

void GameData::setNewUserLog(bool value) {
    saved.store(newUserLog, value);
}

void GameData::setWebviewShow(bool value) {
    saved.store(showWebView, value);
}

void GameData::setFirstShowLPack(bool value) {
    saved.store(firstShowLegendPack, value);
}

void GameData::setBuyLPack(bool value) {
    saved.store(legendPackBought, value);
}

// The declared range is 0 to 2, so a new task set also needs a wider TASK_SET.
void GameData::setTodayTaskIndex(int value) {
    saved.store(todayTaskIndex, value);
}

void GameData::setTodayFirstInGameCoinNum(int value) {
    saved.store(todayFirstCoins, value);
}

void GameData::setTodayFirstInGameDiamondNum(int value) {
    saved.store(todayFirstJewels, value);
}

void GameData::setTodayFirstInGameStarsNum(int value) {
    saved.store(todayFirstStars, value);
}

// Besides the boss indices from 0, the declared range takes -1, the value before any boss is
// stored.
void GameData::setFindBossIndex(int value) {
    saved.store(findBossIndex, value);
}

void GameData::setGiftType(int value) {
    saved.store(giftType, value);
}

void GameData::setLanguage(const std::string& value) {
    saved.store(language, value);
}

void GameData::setIosVersion(const std::string& value) {
    saved.store(iosVersion, value);
}

void GameData::setFBUserId(const std::string& value) {
    saved.store(fbUserId, value);
}

// Replaces the whole string. To add an item, the caller has to pass the old ids together with the
// new one.
void GameData::setChirtmasItemID(const std::string& value) {
    saved.store(christmasItemIds, value);
}

// The time setters take a moment in seconds and go through storeTime, matching the declareTime
// that introduced their members.
void GameData::setLotteryTime(qor::TimeStamp seconds) {
    saved.storeTime(lotteryTime, seconds);
}

void GameData::setNormalBoxTime(qor::TimeStamp seconds) {
    saved.storeTime(normalBoxTime, seconds);
}

void GameData::setEpicBoxTime(qor::TimeStamp seconds) {
    saved.storeTime(epicBoxTime, seconds);
}

void GameData::setgiftTime(qor::TimeStamp seconds) {
    saved.storeTime(giftTime, seconds);
}

void GameData::setJewelUFOTime(qor::TimeStamp seconds) {
    saved.storeTime(jewelUFOTime, seconds);
}

void GameData::setAthenaTime(qor::TimeStamp seconds) {
    saved.storeTime(athenaTime, seconds);
}

void GameData::setLegendPTime(qor::TimeStamp seconds) {
    saved.storeTime(legendPackTime, seconds);
}

void GameData::setWinLotteryTime(qor::TimeStamp seconds) {
    saved.storeTime(winLotteryTime, seconds);
}

// Adds to the total in spite of its name: 300 followed by 200 leaves 500. The setters from here to
// addPlaneShipCount work the same way, so passing a new total would count the old one twice.
void GameData::setAccCostCoinCount(int amount) {
    saved.add(accCostCoinCount, amount);
}

void GameData::setAccCostJewelCount(int amount) {
    saved.add(accCostJewelCount, amount);
}

void GameData::setAccBuyPropCount(int amount) {
    saved.add(accBuyPropCount, amount);
}

void GameData::setJewelUFOCount(int amount) {
    saved.add(jewelUFOCount, amount);
}

void GameData::setChirsShopRefCount(int amount) {
    saved.add(christmasRefreshesLeft, amount);
}

void GameData::setWinLotteryCount(int amount) {
    saved.add(winLotteryCount, amount);
}

void GameData::setMainLotteryCount(int amount) {
    saved.add(mainLotteryCount, amount);
}

void GameData::setWatchADCount(int amount) {
    saved.add(watchADCount, amount);
}

// The plane indexes the array directly, so it has to be from 0 to PLANE_COUNT - 1.
void GameData::addPlaneShipCount(int plane, int amount) {
    saved.add(planeShipCount[plane], amount);
}

// The amount is a change, not the new count: with 4 in stock, 2 makes 6. The kind has to be below
// PropKind::COUNT; the five named methods below each fix it to one kind.
void GameData::setPropCount(int kind, int amount) {
    saved.add(propCounts[kind], amount);
}

void GameData::addFireCount(int amount) {
    setPropCount(PropKind::FIRE, amount);
}

void GameData::addMaxFireCount(int amount) {
    setPropCount(PropKind::MAX_FIRE, amount);
}

void GameData::addLifeCount(int amount) {
    setPropCount(PropKind::LIFE, amount);
}

void GameData::addBombCount(int amount) {
    setPropCount(PropKind::BOMB, amount);
}

void GameData::addShiledCount(int amount) {
    setPropCount(PropKind::SHIELD, amount);
}

// Stores the old value plus the amount, so this too is a running sum: 4.5 and then 2.25 leave
// 6.75.
void GameData::setHallowenCost(float amount) {
    saved.store(halloweenCost, halloweenCost + amount);
}

// This setter and those down to setDiffModeBossDieCount count one event per call, so a caller has
// to call once for each event.
void GameData::setAccBeatEnemyCount() {
    saved.add(accBeatEnemyCount, 1);
}

void GameData::setAccBeatBossCount() {
    saved.add(accBeatBossCount, 1);
}

void GameData::setAccPlayLuckyCount() {
    saved.add(accPlayLuckyCount, 1);
}

void GameData::setAccHeroDieCount() {
    saved.add(accHeroDieCount, 1);
}

// Moves on by one signed day but leaves hasSignInToday alone; setHasSignInToday records that part.
void GameData::setSignInIndex() {
    saved.add(signInIndex, 1);
}

void GameData::setShow2Ad() {
    saved.add(subAdCount, 1);
}

void GameData::setIntervalDay() {
    saved.add(intervalDays, 1);
}

void GameData::setDiffModeBossDieCount(int difficulty) {
    saved.add(bossKillsByDifficulty[difficulty], 1);
}

// The value goes to storeOrIncrement, as in the next three setters, so it is not simply an amount
// to add as in setPropCount. Levels are expected to stay within POWER_LEVEL.
void GameData::setPowerLevel(int plane, int value) {
    saved.storeOrIncrement(planePowerLevel[plane], value);
}

void GameData::setDodgeLevel(int plane, int value) {
    saved.storeOrIncrement(planeDodgeLevel[plane], value);
}

void GameData::setEndlessWaveIndex(int value) {
    saved.storeOrIncrement(endlessWaveIndex, value);
}

// Boss and difficulty both count from 0 and pick one counter, the one saved under
// getDiffBossGetJewelKey for the same pair.
void GameData::setBossDiffModeGetJewel(int boss, int difficulty, int value) {
    saved.storeOrIncrement(bossJewels[boss][difficulty], value);
}

void GameData::setHasShowTeachUI() {
    saved.store(hasShownTeach, true);
}

// Takes no value because it can only set the flag; resetSignInEveryDay is the way back to false.
void GameData::setHasSignInToday() {
    saved.store(hasSignInToday, true);
}

void GameData::setIsRateUs() {
    saved.store(ratedUs, true);
}

void GameData::resetSignInEveryDay() {
    saved.store(hasSignInToday, false);
}

// The "first" flags start true, so marking the first time as over means storing false. Calling
// such a setter again changes nothing.
void GameData::setFirstOpenBox() {
    saved.store(firstOpenBox, false);
}

void GameData::setFirstCompeteBoss() {
    saved.store(firstCompeteBoss, false);
}

void GameData::setFirstBeatBoss() {
    saved.store(firstBeatBoss, false);
}

void GameData::setIsFirstLoginFB() {
    saved.store(firstLoginFB, false);
}

void GameData::setGift099One() {
    saved.store(gift099, false);
}

// Clears the flag although the name suggests setting it: needRestore starts true and turns false
// here.
void GameData::setReStore() {
    saved.store(needRestore, false);
}

// Changes the flag only. The offer's time is a separate member, stored by setAthenaTime.
void GameData::openAthenaTime() {
    saved.store(athenaNotOpened, false);
}

void GameData::setIsCloseChirs() {
    saved.store(christmasOpen, false);
}

void GameData::setFirstShowWinL() {
    saved.store(firstShowWinLottery, false);
}

// Starts the count of signed days again at 0 and does not touch today's flag.
void GameData::resetSignIn28Days() {
    saved.store(signInIndex, 0);
}

void GameData::resetInervalDay() {
    saved.store(intervalDays, 0);
}

// Clears the claimed marks of all tasks at once. The daily counters and the chests are separate
// members and keep their values.
void GameData::resetDailyTaskComplete() {
    saved.clearBits(dailyTasksClaimed);
}

void GameData::resetAccDailyTaskReward() {
    saved.clearBits(dailyChestsTaken);
}

void GameData::resetChirsSold() {
    saved.clearBits(christmasSold);
}

// Marks one plane and leaves the bits of the others alone. The bit setters below work the same
// way, and setting a bit twice is harmless.
void GameData::setPlaneRemind(int plane) {
    saved.setBit(planeReminded, plane);
}

void GameData::setIsGetBossReward(int boss) {
    saved.setBit(bossRewardTaken, boss);
}

void GameData::setDailyTaskComplete(int task) {
    saved.setBit(dailyTasksClaimed, task);
}

void GameData::setAccDailyTaskReward(int chest) {
    saved.setBit(dailyChestsTaken, chest);
}

void GameData::setBuyHallowenGift(int pack) {
    saved.setBit(halloweenBought, pack);
}

void GameData::setGiveHallowenGift(int gift) {
    saved.setBit(halloweenGiven, gift);
}

void GameData::setChirsSold(int item) {
    saved.setBit(christmasSold, item);
}

void GameData::setChirsReward(int reward) {
    saved.setBit(christmasRewardsTaken, reward);
}

// Levels come in counted from 1 and bits count from 0: level 1 sets bit 0. Level 0 would ask for
// bit -1, so callers must start at 1.
void GameData::setIsLevelTeached(int level) {
    saved.setBit(levelsTeached, level - 1);
}

// Only the level is shifted, the difficulty already counts from 0: level 5 at difficulty 2 sets
// bit 2 of levelPassed[4].
void GameData::setIsPassLevelMode(int level, int difficulty) {
    saved.setBit(levelPassed[level - 1], difficulty);
}

// Unlike a level, the boss counts from 0 and is used as it is; subtracting 1 here would mark the
// boss before it.
void GameData::setIsPassBossMode(int boss, int difficulty) {
    saved.setBit(bossPassed[boss], difficulty);
}

// The setters from here on differ only in the task type they pass, and setDailyNumManager does the
// work for all of them. A change to how daily progress is counted belongs there.
void GameData::setPlayNormalCount(int amount) {
    setDailyNumManager(DailyTaskType::PlayNormal, amount);
}

// Counts towards the daily task only. The running total of setAccBeatBossCount and the kills by
// difficulty are separate counters with their own calls.
void GameData::setBeatBossCount(int amount) {
    setDailyNumManager(DailyTaskType::BeatBoss, amount);
}

void GameData::setPlayEndlessCount(int amount) {
    setDailyNumManager(DailyTaskType::PlayEndless, amount);
}

void GameData::setPlayLotteryCount(int amount) {
    setDailyNumManager(DailyTaskType::PlayLottery, amount);
}

void GameData::setBuyPropCount(int amount) {
    setDailyNumManager(DailyTaskType::BuyProp, amount);
}

void GameData::setStarCount(int amount) {
    setDailyNumManager(DailyTaskType::GetStars, amount);
}

void GameData::setUpgradePlaneCount(int amount) {
    setDailyNumManager(DailyTaskType::UpgradePlane, amount);
}

// Spending is counted twice over, here for the day and in setAccCostCoinCount for the running
// total; neither method calls the other.
void GameData::setCostCoinCount(int amount) {
    setDailyNumManager(DailyTaskType::CostCoin, amount);
}

void GameData::setCostDiamondCount(int amount) {
    setDailyNumManager(DailyTaskType::CostJewel, amount);
}

void GameData::setcoinCount(int amount) {
    setDailyNumManager(DailyTaskType::GetCoin, amount);
}

void GameData::setOpenBoxCount(int amount) {
    setDailyNumManager(DailyTaskType::OpenBox, amount);
}
