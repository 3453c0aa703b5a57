/*
 * Runs the title screen: building it settles what the player is owed, binds the buttons and sets
 * the language marks, and the start button leads to the main menu. The flags that decide the
 * pop-ups live in GameData and outlast the screen. A refresh repeats just the task point and the
 * login reward. The language buttons build the cover anew, so the constructor has to stand being
 * run several times in one launch.
 */
#include "forms/menus/start/FormCoverUI.h"

#include "app/GameSettings.h"
#include "app/RuntimeConfigManager.h"
#include "app/gameStateM.h"
#include "app/host/Host.h"
#include "app/host/abManager.h"
#include "battle/effects/SoundManager.h"
#include "data/DailyTaskManager.h"
#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "forms/common/Navigation.h"
#include "forms/menus/start/FormLanguageUI.h"
#include "qorCore/component/editorData/MultiLanguageManager.h"
#include "qorCore/component/server/ServerFunction.h"

#include <utility>

namespace qor {

namespace {

constexpr const char* START_BUTTON = "bt2";
constexpr const char* UPDATE_BUTTON = "or5";
constexpr const char* ENGLISH_BUTTON = "or26";
constexpr const char* CHINESE_BUTTON = "or7";
constexpr const char* ENGLISH_MARK = "or27";
constexpr const char* CHINESE_MARK = "or28";
constexpr const char* SOCIAL_PAGE_BUTTON = "or33";
constexpr const char* TASK_POINT = "or24";
constexpr const char* LOGIN_REWARD_HINT = "or32";

constexpr int THIS_VERSION = 29;
constexpr int UPDATE_REWARD_JEWELS = 5;
constexpr int DAYS_BEFORE_WEB_PAGE = 2;

} // namespace

FormCoverUI::FormCoverUI(Parameters&& parameters) : Form(std::move(parameters)) {
    auto& data = GameData::getInstance();
    cc::ServerFunction::getInstance().getServerTimeRange(getWatcher().guard([&data](bool open) {
        if (open && data.showWebView && data.intervalDays >= DAYS_BEFORE_WEB_PAGE)
            openPopUp("web");
    }));
    DailyTaskManager::getInstance().initDailyTask();
    SoundManager::playMusic(SoundManager::MusicKind::Cover);

    onClickPosted(START_BUTTON, [&data] {
        data.gameMode = BattleMode::Normal;
        // FormMainMenuUI::signUI reads this state. Left at FromLevel, it could make a start from
        // the cover look like the return from a first win and delay the sign-in.
        gameStateM::getInstance().returnState = gameStateM::Return::None;
        RuntimeConfigManager::enterToNextScene(GameState::MAIN_MENU);
    });
    // The exchange clears the flag as it reads it, so a cover built again does not repeat the
    // pop-up.
    if (std::exchange(data.vipRewardPending, false))
        openPopUp("vipzuan");
    updateRedPoint();
    fbReward();
    initEventListen();
    offerUpdate();
    payUpdateReward();
    switchLanguageOnClick(ENGLISH_BUTTON, "en");
    switchLanguageOnClick(CHINESE_BUTTON, "cn");
    FormLanguageUI::markCurrent(*this, {{"en", ENGLISH_MARK}, {"cn", CHINESE_MARK}});
    onClickPosted(SOCIAL_PAGE_BUTTON, [] { openPage(GameSettings::current().socialPage); });
}

void FormCoverUI::updateRedPoint() {
    show(TASK_POINT, hasTaskRewardWaiting());
}

void FormCoverUI::fbReward() {
    const bool rewardWaits = GameData::getInstance().firstLoginFB;
    if (Host::current().isLogin()) {
        hide(LOGIN_REWARD_HINT);
        // Refreshes come through here too, and the flag is not cleared here, so without this check
        // a second pop-up would open over the first.
        if (rewardWaits && !isPopUpOpen("fb_reward"))
            openPopUp("fb_reward");
    } else if (rewardWaits) {
        show(LOGIN_REWARD_HINT);
    }
}

void FormCoverUI::initEventListen() {
    onRefresh([this] {
        updateRedPoint();
        fbReward();
    });
}

void FormCoverUI::offerUpdate() {
    if (!control(UPDATE_BUTTON))
        return;
    auto& data = GameData::getInstance();
    // With THIS_VERSION at 29, a cur_version of 30 shows the button and notes a reward.
    // payUpdateReward pays it once the two numbers are equal, that is, in a build whose own number
    // is 30.
    data.versionOk = abManager::getInstance().cur_version <= THIS_VERSION;
    if (!data.versionOk) {
        show(UPDATE_BUTTON);
        data.setRefeshReward(true);
    }
    onClickPosted(UPDATE_BUTTON, [] { Host::current().rate(); });
}

void FormCoverUI::payUpdateReward() {
    auto& data = GameData::getInstance();
    if (abManager::getInstance().cur_version != THIS_VERSION || !data.refreshReward)
        return;
    // The note is spent along with the payment, so the next cover finds nothing to pay.
    data.setRefeshReward(false);
    ECOManager::getInstance().plusJewel(UPDATE_REWARD_JEWELS);
    openPopUp("gengxin1");
}

/// The choice is not saved, so the next launch is in the stored language again.
void FormCoverUI::switchLanguageOnClick(Name button, const char* tag) {
    // The lambda keeps the bare pointer, so the tag has to outlive the button; the constructor's
    // string literals do.
    onClickPosted(button, [tag] {
        cc::MultiLanguageManager::getInstance().changeLanguageByTag(tag);
        RuntimeConfigManager::enterToNextScene(GameState::COVER);
    });
}

} // namespace qor
