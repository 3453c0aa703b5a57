/*
 * Tests what depends on the calendar day: daily tasks and their chests, signing in, and the
 * achievements that run alongside. The fixture installs small tables and starts a day, then tests
 * move a fake clock and call initDailyTask, which notices a changed date and resets the daily
 * state. Progress goes in through the economy, the player data or the store, and the managers
 * judge it against the tables. A restart in the middle of a test shows that a value was saved and
 * not just held in memory.
 */
#include "tests/support/game/PlayerStateTest.h"

#include "data/AchievementManager.h"
#include "data/DailyTaskManager.h"
#include "data/SignInManager.h"
#include "qorCore/component/animation/AnimationID.h"
#include "tessel/base/Clock.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using tessel::Clock;
using testing::ElementsAre;

class DailyLife : public support::PlayerStateTest {
protected:
    DailyLife() {
        support::Tables tables;
        // Each pair is a target and a task type, so task 0 needs 2 of type 0. The other two sets
        // have different texts and a target of 999, which makes it plain when a task is read from
        // them.
        for (auto [target, type] : {std::pair{2, 0}, {6, 5}, {100, 7}, {1, 10}, {1, 1}, {1, 11}}) {
            tables[10].push_back({target, "first set", type, std::pair{4, type}});
            tables[11].push_back({999, "second set", 2, std::pair{0, 0}});
            tables[12].push_back({999, "third set", 2, std::pair{0, 0}});
        }
        for (int type = 0; type < ACHIEVEMENT_COUNT; ++type) {
            // The six targets rise from 10 to 60, and the reward of type + 1 differs for each
            // type, so a wrong row shows.
            tables[13].push_back({type, 10, 20, 30, 40, 50, 60, "Do it %d times", type + 1});
        }
        tables[8].assign(5, {0});
        installTables(tables);
        // The tables must be installed first, because the tasks are set up from them.
        tasks.initDailyTask();
        tasks.initCurrentTaskTypeVec();
    }

    // Calls initDailyTask and reports whether it began a new day, judged by the day counter. It
    // therefore changes state, and a second call on the same date gives false.
    bool rollsOver() {
        const int days = data.intervalDays;
        tasks.initDailyTask();
        return data.intervalDays != days;
    }

    DailyTaskManager& tasks = DailyTaskManager::getInstance();
    AchievementManager& achievements = AchievementManager::getInstance();
    SignInManager& signIn = SignInManager::getInstance();
};

TEST_F(DailyLife, ADayBeginsOncePerLocalDate) {
    // The key counts years from 1900 and months from 0, so 5 March 2025 becomes 125, 2 and 5.
    EXPECT_EQ(store.getString("lastrefreshday"), "125Y_2M_5D_everyDay");
    Clock::setLocal(2025, 3, 5, 23, 59, 59);
    restart();
    EXPECT_FALSE(rollsOver());
    Clock::advance(1s);
    EXPECT_TRUE(rollsOver());
    EXPECT_FALSE(rollsOver());
    // The roll also deletes the previous day's key, or the store would gain one for every day
    // played.
    EXPECT_FALSE(store.contains("125Y_2M_5D_everyDay"));

    Clock::setLocal(2025, 3, 9);
    EXPECT_TRUE(rollsOver());
    // The counter goes up once per roll: 1 on the 5th, 2 on the 6th and 3 on the 9th.
    EXPECT_EQ(data.intervalDays, 3) << "skipped days do not count";
    Clock::setLocal(2025, 3, 6);
    // The date is compared for being different, not for being later.
    EXPECT_TRUE(rollsOver()) << "a clock set back";

    economy.plusCoin(5);
    // The saved name of the last day is what the roll would delete. Pointing it at the coin
    // balance checks that a damaged value cannot cost the player an unrelated entry.
    store.setString("lastrefreshday", "coin");
    Clock::advance(24h);
    EXPECT_TRUE(rollsOver());
    EXPECT_TRUE(store.contains("coin")) << "only a day's key may be deleted";
}

TEST_F(DailyLife, ANewDayResetsEverythingDaily) {
    // Everything that follows is moved away from its fresh-day value, since a reset of something
    // already at its default would prove nothing.
    for (int type = 0; type < DAILY_TASK_TYPE_COUNT; ++type) {
        data.setDailyNumManager(static_cast<DailyTaskType>(type), 9);
    }
    data.setShowPasslevelCount(4);
    data.setRemoveOneDayAD(true);
    data.setJewelUFOCount(5);
    data.setChirsShopRefCount(-2);
    data.setIsFreeOneAD(false);
    data.setFirstHasShowToday(true);
    data.setDailyTaskComplete(2);
    data.setAccDailyTaskReward(0);
    data.setIsPayToClostAD(true);
    economy.plusStars(3);
    economy.plusCoin(20);
    economy.plusJewel(1);
    signIn.signInToday();
    data.newDay = false;
    EXPECT_FALSE(data.vipRewardPending);

    Clock::advance(24h);
    tasks.initDailyTask();
    // Read before the restart, while the flags raised by the roll are still in memory.
    EXPECT_TRUE(data.newDay && data.vipRewardPending);
    restart();
    EXPECT_THAT(std::vector(data.dailyCounters.begin(), data.dailyCounters.end()), testing::Each(0));
    EXPECT_EQ(std::tuple(data.showPassLevelCount, data.jewelUFOCount, data.christmasRefreshesLeft),
              std::tuple(0, 0, 3));
    EXPECT_EQ(std::tuple(data.adsRemovedToday, data.freeOneAD, data.signInShownToday, signIn.isSignedToday()),
              std::tuple(false, true, false, false));
    EXPECT_EQ(data.dailyTasksClaimed.count() + data.dailyChestsTaken.count(), 0);
    // The new day stores the totals as its starting point: 3 stars, 20 coins and 1 jewel. Today's
    // progress is counted from there.
    EXPECT_EQ(std::tuple(data.todayFirstStars, data.todayFirstCoins, data.todayFirstJewels), std::tuple(3, 20, 1));
}

TEST_F(DailyLife, TheRolledSetChangesDailyButTheTasksAreAlwaysTheFirst) {
    // The set is rolled at random, so a single day could differ by luck. Twenty in a row make a
    // missing check for yesterday's set very likely to show.
    for (int day = 0; day < 20; ++day) {
        const int yesterday = data.todayTaskIndex;
        Clock::advance(24h);
        tasks.initDailyTask();
        EXPECT_NE(data.todayTaskIndex, yesterday);
        EXPECT_EQ(tasks.getTaskDescribtion(0), "first set");
    }
    EXPECT_EQ(tasks.getTaskShowImge(2).actionID, 7);
    data.setTodayTaskIndex(0);
    tasks.randomDailyNum();
    // Called directly, the roll does change which set is read. Starting from index 0 it has to
    // land on 1 or 2.
    EXPECT_EQ(tasks.getTaskDescribtion(0), data.todayTaskIndex == 1 ? "second set" : "third set");
}

TEST_F(DailyLife, TasksCompleteOnTodaysProgress) {
    // These stars are earned before the day changes and must not count towards today's target of
    // 6.
    economy.plusStars(30);
    Clock::advance(24h);
    tasks.initDailyTask();
    data.setPlayNormalCount(1);
    economy.plusStars(5);
    // One game of 2 and five stars of 6: both tasks are one short.
    EXPECT_FALSE(tasks.checkShowRedPoint());

    data.setPlayNormalCount(1);
    economy.plusStars(1);
    economy.plusCoin(-100);
    data.setDailyTaskComplete(0);
    std::string told;
    // No listener is set yet, so this call checks that the status can be worked out without anyone
    // to tell.
    tasks.checkDailyTaskStatus();
    tasks.claimableListener = [&](int task) { told += "claimable" + std::to_string(task) + ' '; };
    tasks.claimedListener = [&](int task) { told += "claimed" + std::to_string(task) + ' '; };
    tasks.checkDailyTaskStatus();
    // Task 0 was claimed above, while 1 and 2 have just reached 6 stars and 100 coins spent. Tasks
    // without enough progress are not reported.
    EXPECT_EQ(told, "claimed0 claimable1 claimable2 ");
    EXPECT_TRUE(tasks.checkShowRedPoint());

    data.setDailyTaskComplete(2);
    // Back to 5 stars of 6, so task 1 is no longer claimable. With 0 and 2 claimed, nothing is
    // left to point at.
    economy.plusStars(-1);
    EXPECT_FALSE(tasks.checkShowRedPoint());
    // This looks at progress alone, so it stays true for a task whose reward was already claimed.
    EXPECT_TRUE(tasks.canShowRewardButton(0));
    EXPECT_FALSE(tasks.canShowRewardButton(5)) << "an unknown type";
    EXPECT_FALSE(tasks.canShowRewardButton(6));
}

TEST_F(DailyLife, ChestsOpenAfterOneThreeAndFiveClaims) {
    std::vector<int> openChests;
    for (int task = 0; task < DAILY_TASK_COUNT; ++task) {
        // Counted before each claim, so the entries stand for 0 to 5 claims: the first chest opens
        // at 1, the second at 3 and the third at 5.
        openChests.push_back(tasks.canShowAccButton(0) + tasks.canShowAccButton(1) + tasks.canShowAccButton(2));
        data.setDailyTaskComplete(task);
    }
    EXPECT_THAT(openChests, ElementsAre(0, 1, 1, 2, 2, 3));
    // A chest that has been taken does not open again, and an index outside the range counts as
    // closed.
    data.setAccDailyTaskReward(1);
    EXPECT_FALSE(tasks.canShowAccButton(1) || tasks.canShowAccButton(-1));
}

TEST_F(DailyLife, SignInRunsInCyclesOf28DaysAndForgivesGaps) {
    for (int day = 1; day <= SignInManager::CYCLE_DAYS; ++day) {
        ASSERT_FALSE(signIn.isSignedToday());
        signIn.signInToday();
        // Running the daily set-up again on the same date must not undo the sign-in.
        tasks.initDailyTask();
        ASSERT_EQ(std::pair(signIn.getSignedDays(), signIn.isSignedToday()), std::pair(day, true));
        // Every fifth day two days are skipped, and the count must go on from where it was rather
        // than start over.
        Clock::advance(day % 5 == 0 ? 72h : 24h);
        tasks.initDailyTask();
    }
    // The count returns to 0 on the day after the 28th sign-in, not at the sign-in itself.
    EXPECT_EQ(signIn.getSignedDays(), 0);
    EXPECT_THAT(takeEvents(), ElementsAre("Sign2day", "Sign3day", "Sign5day", "Sign7day", "Sign10day", "Sign15day"));

    store.setInt("signinindex", 29);
    restart();
    signIn.initToday();
    EXPECT_EQ(signIn.getSignedDays(), 0) << "a count past the cycle's end must not stay for ever";
}

TEST_F(DailyLife, EachAchievementFollowsItsOwnNumber) {
    // Nearly every saved number is different, mostly 100 plus its place in the expected list, so
    // two achievements that read each other's key would be noticed.
    const std::pair<const char*, int> saved[]{
        {"star", 103},
        {"highwave", 105},
        {"acccostcoincount", 106},
        {"acccostjewelcount", 107},
        {"diffbossdiecount0", 108},
        {"diffbossdiecount1", 109},
        {"diffbossdiecount2", 110},
        {"accbeatenemycount", 111},
        {"accbeatbosscount", 112},
        {"accbuypropcount", 113},
        {"accplayluckycount", 114},
        {"accherodiecount", 115},
        {"signinindex", 16},
        {"bestairid", 17},
        {"10draw", 118},
        {"ufoaircount", 119},
        {"wingmanlevellimit9", 9},
        {"pvpwincount", 122},
        {"pvp1stcount", 123},
        {"pvptotalcount", 125},
        {"upgradeMintc", 125},
        {"minetotalcoin", 126},
    };
    // With nothing saved the number of matches is 0. The saved total of 125 is later expected as
    // 124, one less, so this checks that an empty store does not give -1.
    EXPECT_EQ(achievements.getCurAchievementNumber()[qor::ACHIEVE_PVP_MATCHES], 0);
    for (auto [key, value] : saved) {
        store.setInt(key, value);
    }
    restart();
    data.setIsPassLevelMode(5, Difficulty::NORMAL);
    data.setIsPassLevelMode(260, Difficulty::NORMAL);
    data.setIsPassLevelMode(6, Difficulty::HARD);
    data.setPlaneUnclock(4);
    data.setPlaneUnclock(5); // The plane table has five rows.
    wingmen.setWingmanUnclock(1);
    const auto progress = achievements.getCurAchievementNumber();
    // The first three entries come from the levels passed above, two normal and one hard. The
    // rejected plane 5 adds nothing.
    EXPECT_THAT(std::vector(progress.begin(), progress.end()),
                testing::ElementsAreArray({2,   2,   2,  103, 4,   105, 106, 107, 108, 109, 110, 111, 112, 113,
                                           114, 115, 16, 17,  118, 119, 2,   1,   122, 123, 124, 125, 126}));
}

TEST_F(DailyLife, AnAchievementIsClaimedSixTimes) {
    constexpr int TYPE = qor::ACHIEVE_COINS_SPENT;
    std::vector<int> claimable;
    achievements.claimableListener = [&](int type) { claimable.push_back(type); };
    for (int level = 0; level < ACHIEVEMENT_LEVEL_COUNT; ++level) {
        // Progress adds up across levels: after the first claim the target is 20 and the 10
        // already spent still count.
        ASSERT_EQ(std::pair(achievements.getLevel(TYPE), achievements.getNumberByThisTaskNeed(TYPE)),
                  std::pair(level, 10 * level + 10));
        achievements.changeAchievement(TYPE, 9);
        // Although 99 is well past the first target of 10, this call is expected to raise no red
        // point and reach no listener.
        achievements.changeAchievement(qor::ACHIEVE_JEWELS_SPENT, 99);
        ASSERT_FALSE(achievements.checkShowRedPoint() || achievements.isGetComlete(TYPE));
        achievements.changeAchievement(TYPE, 1);
        ASSERT_TRUE(achievements.isCompleteWithType(TYPE) && achievements.checkShowRedPoint());
        achievements.setComplete(TYPE);
        // Level and progress both have to survive the restart, or the next round would begin with
        // the wrong target.
        restart();
    }
    EXPECT_EQ(claimable, std::vector(6, TYPE));
    // The sixth claim does not raise the level past 5, the last index. Completion is what tells a
    // finished achievement from one still on its last level.
    EXPECT_EQ(achievements.getLevel(TYPE), 5);
    EXPECT_TRUE(achievements.isGetComlete(TYPE));
    EXPECT_EQ(achievements.getRewardNumber(TYPE), 7);

    claimable.clear();
    int others = 0;
    achievements.notClaimableListener = [&](int) { ++others; };
    data.setHighWave(10);
    achievements.checkAchievementStatus();
    EXPECT_THAT(claimable, ElementsAre(qor::ACHIEVE_ENDLESS_WAVE));
    // Each of the 27 types is reported once to one of the two listeners, and the fully claimed one
    // is among those not claimable.
    EXPECT_EQ(others, 26);
}

TEST_F(DailyLife, AnAchievementWithoutARowIsClaimableAtOnce) {
    installTables({});
    // Type 26 is the last valid one. Without a row it has no target to miss, so it is complete,
    // whereas types outside the range are not.
    EXPECT_TRUE(achievements.isCompleteWithType(26));
    EXPECT_FALSE(achievements.isCompleteWithType(27) || achievements.isCompleteWithType(-1));
}

} // namespace
