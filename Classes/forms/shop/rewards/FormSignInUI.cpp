/*
 * Builds the calendar of daily rewards and handles signing. Pictures and texts come from the
 * sign-in table, while SignInManager holds the count of signed days that drives the marks, the
 * button and the scroll position. Signing raises that count, and the steps after it all read the
 * new value.
 */
#include "forms/shop/rewards/FormSignInUI.h"

#include "data/GameData.h"
#include "data/SignInManager.h"
#include "data/tables/RDSignData.h"
#include "data/tables/RunDataManager.h"
#include "forms/shop/rewards/FormGetSignItemUI.h"
#include "qorCore/component/ui/UIListView.h"

namespace qor {

namespace {

constexpr const char* LIST = "or36";
constexpr const char* SIGN_BUTTON = "or30";

/// The controls of one day, counted from 1.
struct DayControls {
    // Day 1 gives or2, tb1, or37 and tb29; day 28 gives or29, tb28, or64 and tb56. The ranges do
    // not overlap within the panel.
    explicit DayControls(int day)
        : cell(numbered("or", day + 1)), caption(numbered("tb", day)), picture(numbered("or", day + 36)),
          reward(numbered("tb", day + 28)) {}

    std::string cell, caption, picture, reward;
};

std::string captionOf(int day) {
    return GameData::getInstance().language == "cn" ? std::to_string(day) + "天" : numbered("Day", day);
}

/// Brings the next day to sign into view.
float scrollPercentAfter(int signedDays) {
    // 17 or more signed days scroll to the end, 9 to 16 to the middle, and fewer stay at the top.
    if (signedDays > 16)
        return 100;
    return signedDays > 8 ? 50 : 0;
}

} // namespace

FormSignInUI::FormSignInUI(Parameters&& parameters) : Form(std::move(parameters)) {
    initUIStatus();
    closeOnBackKey();
}

void FormSignInUI::initUIStatus() {
    auto* list = control<cc::UIListView>(LIST);
    if (!list)
        return;
    auto* panel = buildElement("signin", "or35");
    list->pushBackCustomItem(panel);
    calendar = Controls(panel);
    refreshRewardInfo();

    const auto& signIn = SignInManager::getInstance();
    // Capped, since a count above the cycle would name controls that belong to no day.
    for (int day = 1; day <= std::min(signIn.getSignedDays(), SignInManager::CYCLE_DAYS); ++day)
        markSigned(day);
    show(SIGN_BUTTON, !signIn.isSignedToday());
    onClickPosted(SIGN_BUTTON, [this] { sign(); });
    list->jumpToPercent(scrollPercentAfter(signIn.getSignedDays()));
}

void FormSignInUI::refreshRewardInfo() {
    const auto& rewards = RunDataManager::table<RDSignData>();
    for (int day = 1; day <= SignInManager::CYCLE_DAYS; ++day) {
        const DayControls names(day);
        calendar.setText(names.caption, captionOf(day));
        calendar.addPicture(names.picture, rewards.getRewardImage(day - 1));
        calendar.setText(names.reward, rewards.getRewardDescription(day - 1));
    }
}

void FormSignInUI::markSigned(int day) {
    calendar.setLook(DayControls(day).cell, 1);
}

void FormSignInUI::sign() {
    auto& signIn = SignInManager::getInstance();
    // A posted click can run after an earlier one has signed; this keeps a day from being paid
    // twice.
    if (signIn.isSignedToday())
        return;
    hide(SIGN_BUTTON);
    // Must come before the calls below: getSignedDays then includes today, which is the day to pay
    // and to mark.
    signIn.signInToday();
    // Paid in the frame that signs, so that no exit can part the two.
    FormGetSignItemUI::getReward(signIn.getSignedDays());
    markSigned(signIn.getSignedDays());
    close();
    openPopUp("getitem_1");
}

} // namespace qor
