/*
 * Forwards ads, purchases and logins to the host and stamps lastAdTime with each such request.
 * That shared time spaces out the interstitials of showAds, while showAdFull ignores it. Answers
 * come back later: a video's through a listener stored under its index, a purchase's through the
 * set of products asked for.
 */
#include "app/ads/ADs.h"

#include "app/ads/videoADManager.h"
#include "app/host/Host.h"
#include "app/host/HostCalls.h"
#include "app/host/QorSDK.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/util/Tools.h"
#include "forms/menus/battle/FormGameL.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/actions/Actions.h"
#include "tessel/loop/Director.h"
#include "tessel/loop/View.h"

namespace {

constexpr double INTERSTITIAL_INTERVAL = 10;
/// Going to the background this soon after a request is the request's own doing.
constexpr double REQUEST_SECONDS = 1;
constexpr float VIDEO_SHIELD_SECONDS = 1.6f;
constexpr float PAY_SHIELD_SECONDS = 0.5f;
constexpr int FIRST_PAUSABLE_FRAME = 61;
constexpr int ICON_LEFT = 20;
constexpr int ICON_BOTTOM = 100;

// Turns touch off at once and lets an action on the button itself turn it on again after the
// delay. A null button is ignored.
void shield(cc::UIBase* button, float seconds) {
    using namespace tessel::actions;
    if (!button)
        return;
    button->setEnableUserTouch(false);
    button->runAction(sequence({delay(seconds), call([button] { button->setEnableUserTouch(true); })}));
}

} // namespace

double ADs::getCurrentTime() {
    return qor::Tools::getCurrentTime();
}

// With a last request at 100, a call at 109 does nothing and one at 110 shows an ad. With ads
// removed, only an event is sent.
void ADs::showAds(const char* place) {
    if (!qor::areAdsOn())
        postTrackEvent("remove_ad_full");
    else if (getCurrentTime() - lastAdTime >= INTERSTITIAL_INTERVAL)
        showInterstitial("ad_full", place);
}

void ADs::showAdFull(const char* place) {
    showInterstitial("ad_full11", place);
}

void ADs::showInterstitial(const char* event, const char* place) {
    jniTrackEvent(event);
    lastAdTime = getCurrentTime();
    // The place is copied into a string because the host call runs later, when the caller's
    // pointer may no longer be valid.
    cc::Tools::pushFunctionToTesselThread([tag = std::string{place}] { Host::current().showFullAd(tag); });
}

bool ADs::showReward_AD(MovieType kind) {
    lastAdTime = getCurrentTime();
    const int index = ++QorSDK::rewardIndex_;
    // Stored before the host is asked, so that even an immediate answer finds its listener.
    // Indexes start at 1 and are not reused, which keeps overlapping requests apart.
    QorSDK::rewardListeners_[index] = [kind] { videoADManager::getInstance().getVideoTypeCallBack(kind); };
    Host::current().showRewardAd(REWARD_AD_TAG, index);
    return true;
}

void ADs::PlayerPay(int product) {
    lastAdTime = getCurrentTime();
    purchasesAsked.insert(product);
    Host::current().pay(product);
}

bool ADs::takePurchaseAnswer(int product) {
    const auto asked = purchasesAsked.find(product);
    if (asked == purchasesAsked.end())
        return false;
    // Erases through the iterator to remove a single entry. Two purchases of product 3 leave two
    // entries and can take two answers; erasing by value would drop both.
    purchasesAsked.erase(asked);
    return true;
}

void ADs::PlayerLogin() {
    lastAdTime = getCurrentTime();
    Host::current().login();
}

void ADs::shieldVideoButton(cc::UIBase* button) {
    shield(button, VIDEO_SHIELD_SECONDS);
}

void ADs::shieldPayButton(cc::UIBase* button) {
    shield(button, PAY_SHIELD_SECONDS);
}

void ADs::showSavoryIconAd(const cc::UIBase* anchor) {
    if (!anchor)
        return;
    const glm::ivec2 size = anchor->getLayoutRect().size.toVec2();
    const int frameHeight = static_cast<int>(tessel::Director::instance().getView()->getFrameSize().height);
    // Turns the margin at the bottom into a y coordinate: a frame 1920 high and an icon 80 high
    // give 1920 - 100 - 80 = 1740.
    Host::current().showSavoryIconAd(ICON_LEFT, frameHeight - ICON_BOTTOM - size.y, size.x, size.y,
                                     "savory/savory.json");
}

void ADs::closeNativeBanner(const char* tag) {
    Host::current().closeNativeBanner(tag);
}

void ADs::enterBackground() {
    // A request at 50 followed by the background at 50.4 keeps 50. Going there at 70 stores 70, so
    // showAds stays quiet until 80.
    if (const double now = getCurrentTime(); now - lastAdTime >= REQUEST_SECONDS)
        lastAdTime = now;
}

void ADs::enterForeground() {
    auto& ui = cc::UIManager::getInstance();
    const auto* display = ui.getFormByName<qor::FormGameL*>("battle_ui");
    // No battle form means nothing to pause, and a pop-up that is already open is left alone, so
    // pause forms don't pile up.
    if (display && !ui.getTopPopUpForm() && display->getFrameCount() >= FIRST_PAUSABLE_FRAME &&
        GameData::getInstance().gameMode != BattleMode::Pvp)
        ui.popUpFormByName("pause");
}
