#pragma once

#include "data/GameTypes.h"
#include "data/util/GuardedArray.h"
#include "qorCore/component/base/SingletonT.h"

#include <functional>
#include <string>

namespace cc {
struct AnimationID;
}
namespace qor {
class DailyTaskTable;
}

/// The six tasks of the day, the three chests that claiming them opens, and the day roll-over that resets all of the
/// player's daily state. Forms claim tasks and chests through GameData.
class DailyTaskManager : public cc::SingletonT<DailyTaskManager> {
public:
    /// Today's progress, by DailyTaskType.
    using Progress = GuardedArray<int, DAILY_TASK_TYPE_COUNT>;

    /// Rolls the day over when this is the first call on the local calendar day.
    void initDailyTask();
    /// Caches the types of today's tasks, which the status checks use.
    void initCurrentTaskTypeVec();
    /// Rolls a task set other than the last one.
    void randomDailyNum();
    /// Records the stars, coins and jewels that the day starts with.
    void initECODailyNum();

    DailyTaskType getTaskType(int task) const;
    int getTaskCompleteNum(int task) const;
    const std::string& getTaskDescribtion(int task) const;
    const cc::AnimationID& getTaskShowImge(int task) const;

    Progress getCalculatedDailyNum() const;
    /// Whether today's progress of that type has reached the task's target.
    bool isCompleteWithType(DailyTaskType type, int task) const;
    bool getTodayTaskCompleteStatus(int task) const;
    bool canShowRewardButton(int task) const { return getTodayTaskCompleteStatus(task); }
    /// Whether some task is complete and not claimed.
    bool checkShowRedPoint() const;
    /// Tells the listeners about every claimed and every claimable task.
    void checkDailyTaskStatus() const;
    /// The number of claimed tasks.
    int getCompletedTaskCount() const;
    bool canShowAccButton(int chest) const;
    /// Has no effect: counters change through GameData::setDailyNumManager.
    void changeDailyTaskCountByType(DailyTaskType, int) {}

    std::function<void(int task)> claimableListener;
    std::function<void(int task)> claimedListener;

private:
    void startNewDay(const std::string& dayKey);
    const qor::DailyTaskTable& tasks() const;

    int currentSet = 0;
    GuardedArray<DailyTaskType, DAILY_TASK_COUNT> taskTypes;
};
