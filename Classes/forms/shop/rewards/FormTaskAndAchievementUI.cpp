/*
 * Shows daily tasks and achievements in two panels that are built once and swapped by the tabs. A
 * claim takes the same path in both: the manager is asked again whether it is due, the claim is
 * recorded, the reward is granted, and the controls that depend on it are redrawn from the
 * recorded state. Claiming a task can also make a chest due, so the chests and the red point are
 * refreshed with it. Clicks are posted, so each claim checks its own right to run.
 */
#include "forms/shop/rewards/FormTaskAndAchievementUI.h"

#include "app/online/DcUtil.h"
#include "battle/flow/GameManager.h"
#include "data/DailyTaskManager.h"
#include "data/GameData.h"
#include "forms/common/Goods.h"
#include "forms/common/Texts.h"
#include "qorCore/component/editorData/MultiLanguageManager.h"
#include "qorCore/component/ui/UIListView.h"

#include <algorithm>

namespace qor {

namespace {

constexpr const char* PANEL_HOLDER = "or1";
constexpr const char* ACHIEVEMENT_LIST = "or1";
constexpr const char* ACHIEVEMENT_BUTTON = "or3";

constexpr int TASKS_FOR_LAST_CHEST = 5;
constexpr int FIRST_PIP = 2;
constexpr int FIRST_TIER_MARK = 13;
constexpr float SCROLL_SECONDS = 1;

constexpr GameBlackboard::Item TASK_REWARD{CANBUY_COIN, 500};

// Names the controls for a chest's three states, not due, due and taken, and what it pays. Its
// index in CHESTS is the chest number passed to the managers, so the order matters.
struct Chest {
    const char* closed;
    const char* button;
    const char* takenMark;
    GameBlackboard::Item reward;
};

constexpr Chest CHESTS[DAILY_CHEST_COUNT]{
    {"or7", "or8", "or62", {CANBUY_COIN, 500}},
    {"or9", "or10", "or63", {CANBUY_COIN, 2000}},
    {"or11", "or12", "or64", {CANBUY_JEWEL, 2}},
};

/// The controls of one task's row.
struct TaskRow {
    // Tasks count from 0. Task 0 gives or39, tb21, tb1, or80, bt1, or13 and or45; task 5 gives
    // or44, tb26, tb6, or85, bt6, or18 and or50. Six rows just fit: a seventh bar would take or45,
    // the claimed mark of the first.
    explicit TaskRow(int task)
        : bar(numbered("or", task + 39)), progress(numbered("tb", task + 21)), description(numbered("tb", task + 1)),
          picture(numbered("or", task + 80)), button(numbered("bt", task + 1)), unfinished(numbered("or", task + 13)),
          claimedMark(numbered("or", task + 45)) {}

    std::string bar, progress, description, picture, button, unfinished, claimedMark;
};

float percentOf(int progress, int target) {
    // A target of 0 gives an empty bar instead of a division by zero. Progress 3 of 5 gives 60,
    // and 7 of 5 is cut to 100.
    return target > 0 ? 100 * static_cast<float>(std::min(progress, target)) / static_cast<float>(target) : 0;
}

} // namespace

FormTaskAndAchievementUI::FormTaskAndAchievementUI(Parameters&& parameters) : Form(std::move(parameters)) {
    showCurrencies("tb5", "tb3", "tb4");
    initUIStatus();
    refreshDailyTaskAccRewardBtn();
    showAchievementRedPoint();
    showDailyRedPoint();
    closeOnBackKey();
    onLeftScene([] { fireRefresh(); });
}

void FormTaskAndAchievementUI::initUIStatus() {
    // Both panels must be built before they are attached and before showTab picks the visible one.
    initDailyTaskUI();
    initAchievementUI();
    if (auto* holder = control(PANEL_HOLDER)) {
        holder->setAnchorType(UIAnchorType::BottomLeft);
        addTo(PANEL_HOLDER, dailyPanel.get(), 2);
        addTo(PANEL_HOLDER, achievementPanel.get(), 1);
        post([holder] {
            holder->setPositionY(holder->getPositionY() - GameManager::getInstance().getDesignOffset().height);
        });
    }
    showTab(true);
    for (const auto& [tab, daily] : {std::pair{"bt1", true}, {"bt2", false}}) {
        onChecked(tab, [this, daily = daily](bool checked) {
            // Only the tab that becomes checked acts; the one that loses its check would otherwise
            // switch the panels back.
            if (checked)
                post([this, daily] { showTab(daily); });
        });
    }
}

void FormTaskAndAchievementUI::showTab(bool daily) {
    // The scroll starts before the panel is shown, so the player arrives at the first reward to
    // claim.
    if (!daily)
        scrollToClaimable();
    // The task buttons are disabled while the achievements are in front, so that a hidden task
    // cannot be claimed by a touch meant for the other panel.
    setTaskButtonUI(daily);
    showAll({"bt6", "or13"}, !daily);
    // The old panel is hidden before the new one appears. A null panel is skipped, so the other
    // tab still works.
    if (cc::UIBase* hidden = daily ? achievementPanel : dailyPanel)
        hidden->setVisible(false);
    if (cc::UIBase* shown = daily ? dailyPanel : achievementPanel) {
        shown->setVisible(true);
        shown->runEnterAction();
    }
}

void FormTaskAndAchievementUI::initDailyTaskUI() {
    dailyPanel = buildElement("dailytask", "or1");
    const Controls panel(dailyPanel);
    const auto& tasks = DailyTaskManager::getInstance();
    const auto progressByType = tasks.getCalculatedDailyNum();
    for (int task = 0; task < DAILY_TASK_COUNT; ++task) {
        const TaskRow row(task);
        const int target = tasks.getTaskCompleteNum(task);
        // Progress is kept by task type, not by task number. It is capped so that the label never
        // reads more than its target, such as 7/5.
        const int progress = std::min(target, progressByType[static_cast<int>(tasks.getTaskType(task))]);
        panel.setPercent(row.bar, percentOf(progress, target));
        panel.setText(row.progress, "(" + std::to_string(progress) + "/" + std::to_string(target) + ")");
        panel.setText(row.description, tasks.getTaskDescribtion(task));
        panel.addPicture(row.picture, tasks.getTaskShowImge(task));
        // The task number is copied into the handler, so each button keeps its own after the loop
        // has moved on.
        panel.onClickPosted(row.button, [this, task] { claimTask(task); });
        showTask(task);
    }
    for (int chest = 0; chest < DAILY_CHEST_COUNT; ++chest)
        panel.onClickPosted(CHESTS[chest].button, [this, chest] { claimChest(chest); });
}

void FormTaskAndAchievementUI::showTask(int task) {
    const Controls panel(dailyPanel);
    const TaskRow row(task);
    // Exactly one of the three controls is shown: the unfinished one until the task is completed,
    // then the button, then the mark once the reward is claimed.
    const bool claimed = GameData::getInstance().isDailyTaskComplete(task);
    const bool completed = DailyTaskManager::getInstance().canShowRewardButton(task);
    panel.show(row.unfinished, !completed);
    panel.show(row.button, completed && !claimed);
    panel.show(row.claimedMark, completed && claimed);
}

void FormTaskAndAchievementUI::setTaskButtonUI(bool enabled) {
    for (int task = 0; task < DAILY_TASK_COUNT; ++task)
        Controls(dailyPanel).enable(TaskRow(task).button, enabled);
}

void FormTaskAndAchievementUI::refreshDailyTaskAccRewardBtn() {
    const Controls panel(dailyPanel);
    const auto& tasks = DailyTaskManager::getInstance();
    const int claimed = tasks.getCompletedTaskCount();
    panel.setFraction("tb20", claimed, TASKS_FOR_LAST_CHEST);
    // Three claimed tasks light or2 to or4. The cap ends the row at or6, because or7 is already
    // the closed picture of the first chest.
    for (int pip = 0; pip < std::min(claimed, TASKS_FOR_LAST_CHEST); ++pip)
        panel.show(numbered("or", FIRST_PIP + pip));
    for (int chest = 0; chest < DAILY_CHEST_COUNT; ++chest) {
        const bool due = tasks.canShowAccButton(chest);
        const bool taken = GameData::getInstance().isGetAccDailyTaskReward(chest);
        // The closed picture is what remains when the chest is neither due nor taken.
        panel.show(CHESTS[chest].closed, !due && !taken);
        panel.show(CHESTS[chest].button, due);
        panel.show(CHESTS[chest].takenMark, taken);
    }
}

void FormTaskAndAchievementUI::showDailyRedPoint() {
    const auto& tasks = DailyTaskManager::getInstance();
    // One point stands for both kinds of reward: it stays lit while a task or a chest is waiting.
    bool due = tasks.checkShowRedPoint();
    for (int chest = 0; chest < DAILY_CHEST_COUNT; ++chest)
        due = due || tasks.canShowAccButton(chest);
    show("or17", due);
}

void FormTaskAndAchievementUI::claimTask(int task) {
    auto& data = GameData::getInstance();
    if (data.isDailyTaskComplete(task) || !DailyTaskManager::getInstance().canShowRewardButton(task))
        return;
    // Recorded before the refreshes below, which read it: the new count may light a pip and make a
    // chest due.
    data.setDailyTaskComplete(task);
    grantAndShowItem(TASK_REWARD.kind, TASK_REWARD.count);
    refreshDailyTaskAccRewardBtn();
    showTask(task);
    showDailyRedPoint();
    DcUtil::onEvent("get_daily");
}

void FormTaskAndAchievementUI::claimChest(int chest) {
    // The same test shows the button, so a click posted before the chest was taken is turned away
    // here.
    if (!DailyTaskManager::getInstance().canShowAccButton(chest))
        return;
    GameData::getInstance().setAccDailyTaskReward(chest);
    grantAndShowItem(CHESTS[chest].reward.kind, CHESTS[chest].reward.count);
    refreshDailyTaskAccRewardBtn();
    showDailyRedPoint();
}

void FormTaskAndAchievementUI::initAchievementUI() {
    achievementPanel = buildElement("quest", "or2");
    // Read before the rows are filled, because showAchievementInfo takes its progress from this
    // copy.
    achievementProgress = AchievementManager::getInstance().getCurAchievementNumber();
    auto* list = Controls(achievementPanel).control<cc::UIListView>(ACHIEVEMENT_LIST);
    if (!list)
        return;
    // Rows are added in the order of their types, so a type is also its row's index in the list.
    // scrollToClaimable relies on this, and claimable comes out ascending.
    for (int type = 0; type < ACHIEVEMENT_COUNT; ++type) {
        auto* element = buildElement("qusetlist", "or4");
        const Controls cell(element);
        showAchievementInfo(cell, type);
        showCurAchievementLevel(cell, type);
        cell.setText("tb3", AchievementManager::getInstance().getRewardNumber(type));
        if (isOverfulfil(cell, type))
            claimable.push_back(type);
        // The handler keeps its own copy of the cell, as the local one ends with this turn of the
        // loop.
        cell.onClickPosted(ACHIEVEMENT_BUTTON, [this, cell, type] { claimAchievement(cell, type); });
        list->pushBackCustomItem(element);
    }
    // Lays the rows out now, so that a scroll to one of them has a position to go to.
    list->forceDoLayout();
}

void FormTaskAndAchievementUI::showAchievementInfo(const Controls& cell, int type) {
    const auto& achievements = AchievementManager::getInstance();
    const int target = achievements.getNumberByThisTaskNeed(type);
    // The target is asked for anew on each call, while the progress is the stored one. After a
    // claim, a progress of 25 shown as 20/20 would read 25/50 if the next target were 50.
    const int progress = std::min(target, achievementProgress[type]);
    const std::string& key = achievements.getAchievementDescribtion(type);
    cell.setVerbatim("tb1", withNumber(cc::MultiLanguageManager::getInstance().getString(key, 0, true), target));
    cell.setFraction("tb2", progress, target);
    cell.setPercent("or5", percentOf(progress, target));
}

void FormTaskAndAchievementUI::showCurAchievementLevel(const Controls& cell, int type) {
    // The bound is inclusive: level 0 shows or13, and level 2 shows or13 to or15.
    for (int tier = 0; tier <= GameData::getInstance().getAchievementLevel(type); ++tier)
        cell.show(numbered("or", FIRST_TIER_MARK + tier));
}

bool FormTaskAndAchievementUI::isOverfulfil(const Controls& cell, int type) {
    const bool due = AchievementManager::getInstance().isCompleteWithType(type);
    cell.show(ACHIEVEMENT_BUTTON, due);
    cell.show("or7", !due);
    return due;
}

void FormTaskAndAchievementUI::showAchievementRedPoint() {
    show("or18", AchievementManager::getInstance().checkShowRedPoint());
}

void FormTaskAndAchievementUI::scrollToClaimable() {
    auto* list = Controls(achievementPanel).control<cc::UIListView>(ACHIEVEMENT_LIST);
    // The front entry is the lowest claimable type, and the two halves bring the middle of its row
    // to the middle of the view. With nothing to claim the list stays where it is.
    if (list && !claimable.empty())
        list->scrollToItem(claimable.front(), SCROLL_SECONDS, {0.5f, 0.5f}, {0.5f, 0.5f});
}

void FormTaskAndAchievementUI::claimAchievement(const Controls& cell, int type) {
    auto& achievements = AchievementManager::getInstance();
    // Guards against a second posted click after the reward has been taken.
    if (!achievements.isCompleteWithType(type))
        return;
    achievements.setComplete(type);
    grantAndShowItem(CANBUY_JEWEL, achievements.getRewardNumber(type));
    // The progress may already satisfy the next tier too. The row then keeps its button and its
    // place in claimable, and the list stays put for another claim; otherwise it moves on to the
    // next claimable row.
    if (!isOverfulfil(cell, type)) {
        std::erase(claimable, type);
        scrollToClaimable();
    }
    showAchievementInfo(cell, type);
    showAchievementRedPoint();
    showCurAchievementLevel(cell, type);
    DcUtil::onEvent("get_achievement");
}

} // namespace qor
