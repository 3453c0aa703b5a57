#pragma once

#include "data/AchievementManager.h"
#include "forms/common/Form.h"

namespace qor {

/// Two tabs: today's six tasks with their three chests, and the achievements. The managers hold the rules; this form
/// shows them, pays the rewards and records the claims.
class FormTaskAndAchievementUI : public Form<FormTaskAndAchievementUI> {
public:
    explicit FormTaskAndAchievementUI(Parameters&& parameters);

private:
    void initUIStatus();
    void showTab(bool daily);

    void initDailyTaskUI();
    void showTask(int task);
    void setTaskButtonUI(bool enabled);
    void refreshDailyTaskAccRewardBtn();
    void showDailyRedPoint();
    void claimTask(int task);
    void claimChest(int chest);

    void initAchievementUI();
    void showAchievementInfo(const Controls& cell, int type);
    void showCurAchievementLevel(const Controls& cell, int type);
    /// Shows whether the achievement can be claimed, and tells.
    bool isOverfulfil(const Controls& cell, int type);
    void showAchievementRedPoint();
    void scrollToClaimable();
    void claimAchievement(const Controls& cell, int type);

    // Either is null when its layout is missing.
    tessel::Ref<cc::UIBase> dailyPanel;
    tessel::Ref<cc::UIBase> achievementPanel;
    /// As it was when the form opened.
    AchievementManager::Progress achievementProgress;
    /// Achievement types, ascending.
    std::vector<int> claimable;
};

} // namespace qor
