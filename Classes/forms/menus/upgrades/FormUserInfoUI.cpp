/*
 * Shows the player's records, collection and account. The constructor fills in each part once, and
 * only the account part is drawn again, through showLogin, after a logout or when the SDK reports
 * a login. That report comes through a static callback, which the form holds from its opening
 * until it leaves the scene.
 */
#include "forms/menus/upgrades/FormUserInfoUI.h"

#include "app/ads/ADs.h"
#include "app/host/Host.h"
#include "app/host/QorSDK.h"
#include "app/online/FBRole.h"
#include "app/online/paraUrlPic.h"
#include "battle/flow/CountryFlag.h"
#include "battle/player/PlayerM.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/PVEDataManager.h"
#include "data/WingmanManager.h"
#include "forms/common/Pilot.h"
#include "forms/common/PlaneControls.h"
#include "forms/common/Showcase.h"
#include "forms/common/Texts.h"

namespace qor {

namespace {

constexpr const char* NAME = "tb1";
constexpr const char* PICTURE = "or3";
constexpr const char* FLAG = "or4";
constexpr const char* SHOWCASE = "or6";
constexpr const char* LOGIN_BUTTON = "or5";
constexpr const char* LOGOUT_BUTTON = "or34";
constexpr int FIRST_WINGMAN_BADGE = 22;

constexpr int LOGIN_REQUEST = 1;

} // namespace

FormUserInfoUI::FormUserInfoUI(Parameters&& parameters) : Form(std::move(parameters)) {
    showRecords();
    showCollection();
    showCountryFlag(control(FLAG), playerCountry());
    showLogin(Host::current().isLogin());
    closeOnBackKey();

    onClickPosted(LOGIN_BUTTON, [] { ADs::getInstance().PlayerLogin(); });
    onClickPosted(LOGOUT_BUTTON, [this] {
        Host::current().logout();
        showLogin(false);
    });
    // The callback is static and could outlast the form it captures, so it is tied to the form's
    // watcher here and cleared on leaving.
    QorSDK::snsCallback_ = getWatcher().guard([this](int request, bool success, int) {
        if (request == LOGIN_REQUEST)
            onLoginResult(success);
    });
    onLeftScene([] { QorSDK::snsCallback_ = nullptr; });
}

void FormUserInfoUI::showRecords() {
    const auto& data = GameData::getInstance();
    setText("tb7", data.planeTotalPower());
    setText("tb8", static_cast<int>(PlayerM::getUnLockPlane().size()));
    setText("tb9", data.topLevel);
    setText("tb10", WingmanManager::getInstance().bestAirID);
    setText("tb11", data.highWave);
    setText("tb12", PVEDataManager::getInstance().winCount);
    setText("tb13", winRateText());
}

void FormUserInfoUI::showCollection() {
    std::vector<int> planes = PlayerM::getUnLockPlane();
    // Unlocked planes that the player does not own are left out of the showcase and the badges.
    std::erase_if(planes, [](int plane) { return !ownsPlane(plane); });
    if (!planes.empty())
        addShowcase(*this, SHOWCASE, planes.back());
    for (int plane : planes)
        show(PlaneControls::badge(plane));
    for (int wingman : WingmanManager::getInstance().getWingmanUnclock())
        show(numbered("or", FIRST_WINGMAN_BADGE + wingman));
}

void FormUserInfoUI::showLogin(bool loggedIn) {
    show(LOGIN_BUTTON, !loggedIn);
    show(LOGOUT_BUTTON, loggedIn);
    // The former request is dropped before its picture is removed, so that a late download cannot
    // bring back the picture of the previous account.
    pictureRequest.reset();
    if (auto* holder = control(PICTURE)) {
        // The qualified call takes the node's own lookup, even if the control's class has another
        // of that name.
        if (auto* picture = holder->tessel::Node::getChildByName(paraUrlPic::PICTURE_NAME))
            picture->removeFromParent();
    }
    if (loggedIn)
        updateFbBlockInfo();
    else
        setVerbatim(NAME, PVEDataManager::getInstance().userName);
}

void FormUserInfoUI::updateFbBlockInfo() {
    const FBRole profile(Host::current().me());
    // An empty profile name falls back on the local one.
    setVerbatim(NAME, cutName(profile.name.empty() ? PVEDataManager::getInstance().userName : profile.name));
    paraUrlPic::paraPicrl(profile.picture, control(PICTURE), pictureRequest.emplace().watch());
}

void FormUserInfoUI::onLoginResult(bool success) {
    // A failed login leaves the account part as it stands.
    if (!success) {
        openPopUp("fb_failed");
        return;
    }
    showLogin(true);
    openPopUp(GameData::getInstance().firstLoginFB ? "fb_reward" : "connected");
}

} // namespace qor
