/*
 * Rolls the player's daily state over on a new calendar day and judges progress on the day's
 * tasks. A day key in the store decides whether the reset runs; the reset clears the counters in
 * GameData and records the starting balances. Task types, targets and texts come from the table of
 * the current set. The status checks compare progress with those targets using cached types, so
 * the cache must be filled before them.
 */
#include "data/DailyTaskManager.h"

#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/SignInManager.h"
#include "data/tables/DailyTaskTable.h"
#include "data/tables/RunDataManager.h"
#include "data/util/Arithmetic.h"
#include "data/util/Tools.h"
#include "qorCore/component/base/CallIfSet.h"
#include "tessel/base/Clock.h"
#include "tessel/storage/KeyValueStore.h"

namespace {

constexpr int TASK_SET_COUNT = 3;
constexpr int CHRISTMAS_REFRESHES_A_DAY = 3;
constexpr const char* LAST_DAY_KEY = "lastrefreshday";
constexpr const char* DAY_KEY_SUFFIX = "D_everyDay";

/// The year counts from 1900 and the month from 0.
std::string todayKey() {
    const std::tm today = tessel::Clock::localTime();
    // With tm_year 100, tm_mon 2 and tm_mday 5 the key is 100Y_2M_5D_everyDay.
    return std::to_string(today.tm_year) + "Y_" + std::to_string(today.tm_mon) + "M_" + std::to_string(today.tm_mday) +
           DAY_KEY_SUFFIX;
}

/// Only the latest day is remembered, so a clock that is set back begins a new day too.
void markDayBegun(const std::string& dayKey) {
    auto& store = tessel::KeyValueStore::instance();
    // A value without the suffix, such as an empty one, is not taken for a day key, so nothing is
    // erased under it.
    if (const std::string lastDay = store.getString(LAST_DAY_KEY); lastDay.ends_with(DAY_KEY_SUFFIX)) {
        store.erase(lastDay);
    }
    store.setString(LAST_DAY_KEY, dayKey);
    store.setBool(dayKey, true);
}

} // namespace

void DailyTaskManager::initDailyTask() {
    if (const std::string today = todayKey(); !tessel::KeyValueStore::instance().getBool(today)) {
        startNewDay(today);
    }
    currentSet = 0;
}

void DailyTaskManager::startNewDay(const std::string& dayKey) {
    GameData& data = GameData::getInstance();
    data.newDay = true;
    // Or-ing keeps a reward that is already pending, even when ads are not removed.
    data.vipRewardPending |= data.adsRemoved;
    data.setShowPasslevelCount(-1);
    data.setRemoveOneDayAD(false);
    data.setIntervalDay();
    // The setter adds, so the count is cleared by adding its negation: 3 gets -3 and becomes 0.
    data.setJewelUFOCount(qor::saturatingSubtract(0, data.jewelUFOCount));
    // Adds the difference to the daily number: with 1 refresh left it adds 2, with 5 left it adds
    // -2, and both end at 3.
    data.setChirsShopRefCount(qor::saturatingSubtract(CHRISTMAS_REFRESHES_A_DAY, data.christmasRefreshesLeft));

    markDayBegun(dayKey);
    SignInManager::getInstance().initToday();

    data.setIsFreeOneAD(true);
    data.setFirstHasShowToday(false);
    data.resetDailyTaskComplete();
    for (int type = 0; type < DAILY_TASK_TYPE_COUNT; ++type) {
        // An amount of 0 resets a counter instead of adding to it.
        data.setDailyNumManager(static_cast<DailyTaskType>(type), 0);
    }
    data.resetAccDailyTaskReward();

    randomDailyNum();
    initECODailyNum();
}

void DailyTaskManager::initCurrentTaskTypeVec() {
    for (int task = 0; task < DAILY_TASK_COUNT; ++task) {
        taskTypes[task] = getTaskType(task);
    }
}

void DailyTaskManager::randomDailyNum() {
    GameData& data = GameData::getInstance();
    // Draws again until the set differs from the saved index. That index rules out at most one of
    // the three sets, so a draw can always succeed.
    do {
        currentSet = qor::Tools::nextValue(TASK_SET_COUNT);
    } while (currentSet == data.todayTaskIndex);
    data.setTodayTaskIndex(currentSet);
}

void DailyTaskManager::initECODailyNum() {
    const ECOManager& economy = ECOManager::getInstance();
    GameData& data = GameData::getInstance();
    // Star progress is measured from this number, so recording it again sets that progress back to
    // 0.
    data.setTodayFirstInGameStarsNum(economy.stars);
    data.setTodayFirstInGameCoinNum(economy.coins);
    data.setTodayFirstInGameDiamondNum(economy.jewels);
}

const qor::DailyTaskTable& DailyTaskManager::tasks() const {
    switch (currentSet) {
    case 1: return qor::RunDataManager::table<qor::RDDailyTaskData_2>();
    case 2: return qor::RunDataManager::table<qor::RDDailyTaskData_3>();
    // Set 0 and a number outside the known sets both use the first table.
    default: return qor::RunDataManager::table<qor::RDDailyTaskData_1>();
    }
}

DailyTaskType DailyTaskManager::getTaskType(int task) const {
    return static_cast<DailyTaskType>(tasks().getRewardType(task));
}

int DailyTaskManager::getTaskCompleteNum(int task) const {
    return tasks().getRewardNumber(task);
}

const std::string& DailyTaskManager::getTaskDescribtion(int task) const {
    return tasks().getRewardDescribtion(task);
}

const cc::AnimationID& DailyTaskManager::getTaskShowImge(int task) const {
    return tasks().getRewardImage(task);
}

DailyTaskManager::Progress DailyTaskManager::getCalculatedDailyNum() const {
    const GameData& data = GameData::getInstance();
    Progress progress = data.dailyCounters;
    // Stars are not counted as they come in but derived from the balance: a day begun with 120
    // stars that now stands at 150 gives 30. Only the local copy changes, not the counters in
    // GameData.
    progress[static_cast<int>(DailyTaskType::GetStars)] =
        qor::saturatingSubtract(ECOManager::getInstance().stars, data.todayFirstStars);
    return progress;
}

bool DailyTaskManager::isCompleteWithType(DailyTaskType type, int task) const {
    const int index = static_cast<int>(type);
    // The type comes from a table through a plain cast, so its range is checked before it serves
    // as an index.
    return Progress::contains(index) && getCalculatedDailyNum()[index] >= getTaskCompleteNum(task);
}

bool DailyTaskManager::getTodayTaskCompleteStatus(int task) const {
    // The type is the cached one but the target is read from the current table, so
    // initCurrentTaskTypeVec has to run again after the set changes.
    return taskTypes.contains(task) && isCompleteWithType(taskTypes[task], task);
}

bool DailyTaskManager::checkShowRedPoint() const {
    for (int task = 0; task < DAILY_TASK_COUNT; ++task) {
        if (!GameData::getInstance().isDailyTaskComplete(task) && getTodayTaskCompleteStatus(task)) {
            return true;
        }
    }
    return false;
}

void DailyTaskManager::checkDailyTaskStatus() const {
    for (int task = 0; task < DAILY_TASK_COUNT; ++task) {
        // Claimed is tested first, because a claimed task can still meet its target and would
        // otherwise be announced as claimable. An unfinished task reaches neither listener.
        if (GameData::getInstance().isDailyTaskComplete(task)) {
            cc::callIfSet(claimedListener, task);
        } else if (getTodayTaskCompleteStatus(task)) {
            cc::callIfSet(claimableListener, task);
        }
    }
}

int DailyTaskManager::getCompletedTaskCount() const {
    return GameData::getInstance().dailyTasksClaimed.count();
}

bool DailyTaskManager::canShowAccButton(int chest) const {
    const auto& taken = GameData::getInstance().dailyChestsTaken;
    // Chests 0, 1 and 2 need 1, 3 and 5 claimed tasks. A chest number out of range fails the first
    // test.
    return taken.contains(chest) && !taken.test(chest) && getCompletedTaskCount() >= 2 * chest + 1;
}
