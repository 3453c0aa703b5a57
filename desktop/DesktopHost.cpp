/*
 * Answers the game's host requests from the configured `answers` instead of a phone's services.
 * Payments, ads and logins go through `answerLater()`, which sets a one-shot timer on the
 * director's scheduler and then reports through `HostCallbacks`, while the other requests are
 * dealt with before they return. The key-value store links separate calls: `pay()` writes the
 * ownership that `query()` reports, and `login()` writes the flag that `isLogin()` and `me()`
 * read.
 */
#include "desktop/DesktopHost.h"

#include "app/GameSettings.h"
#include "app/host/HostCallbacks.h"
#include "data/Products.h"
#include "qorCore/component/server/Json.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/base/Log.h"
#include "tessel/base/Random.h"
#include "tessel/events/EventDispatcher.h"
#include "tessel/loop/Director.h"
#include "tessel/loop/Scheduler.h"
#include "tessel/net/UrlOpener.h"
#include "tessel/storage/KeyValueStore.h"

namespace desktop {

namespace {

constexpr const char* USER_ID_KEY = "host.userId";
constexpr const char* LOGIN_KEY = "host.loggedIn";
constexpr int USER_ID_DIGITS = 16;
/// The game's own exit question, whose confirm button ends the game.
constexpr const char* EXIT_QUESTION = "quit";
constexpr int INTERSTITIAL = 1;
constexpr int LOGIN_REQUEST = 1;
constexpr int NOT_PAID = 1;
/// Before every listener of the game.
constexpr int STORE_SHEET_PRIORITY = -1000;

tessel::KeyValueStore& store() {
    return tessel::KeyValueStore::instance();
}

// Product 7 gives "host.owns7". `pay()` writes this key and `query()` reads it, so a changed
// prefix would lose the goods already in a save.
std::string ownershipKey(int product) {
    return "host.owns" + std::to_string(product);
}

/// Only these are reported again; any other product would be granted anew at every start.
bool lasts(int product) {
    // An id without a catalogue row counts as not lasting: `pay()` still reports it but stores
    // nothing.
    const qor::Product::Row* row = qor::Product::find(product);
    return row && row->lasting;
}

} // namespace

std::string DesktopHost::getConfig(int key) {
    switch (key) {
    case CONFIG_APP_ID: return GameSettings::current().appId;
    case CONFIG_VERSION: return FRESHJET_VERSION;
    case CONFIG_USER_ID: return userId();
    default: return NO_TEXT;
    }
}

// An id from the settings wins and is not stored, so the save's own id comes back once the setting
// is empty again.
std::string DesktopHost::userId() const {
    if (const std::string given = answers.text("userId"); !given.empty())
        return given;
    std::string id = store().getString(USER_ID_KEY);
    // Tops up a short id rather than replacing it: 10 stored characters gain 6 random hex digits,
    // and one of 16 or more stays as it is.
    while (id.size() < USER_ID_DIGITS)
        id += "0123456789abcdef"[tessel::Random::integer(0, 15)];
    store().setString(USER_ID_KEY, id);
    return id;
}

// A phone asks before it lets the game go; closing the window needs no question. Without a question to ask, the back
// key still leaves, as it does on a phone.
void DesktopHost::onQuit() {
    // With the answer false, the form is not even looked up and the game goes on.
    if (!answers.flag("onQuit") || cc::UIManager::getInstance().popUpFormByName(EXIT_QUESTION))
        return;
    tessel::log("the pack has no exit question \"%s\": the back key quits", EXIT_QUESTION);
    tessel::Director::instance().end();
}

// A silent request ends here and `answer` is never called, so callers must not leave anything
// waiting for it.
void DesktopHost::answerLater(const std::string& request, std::function<void(bool)> answer) {
    if (answers.isSilent(request))
        return;
    // The outcome is fixed when the request is made, not when the delay is over.
    const auto reply = [answer = std::move(answer), success = answers.flag(request)](float) { answer(success); };
    // The running count gives each request its own key, so requests that overlap on this target
    // keep separate timers.
    tessel::Director::instance().getScheduler()->schedule(this, std::to_string(++requestCount), reply,
                                                          {.delay = answers.number("delay"), .times = 1});
}

void DesktopHost::showRewardAd(const std::string&, int index) {
    answerLater("showRewardAd", [index](bool watched) { HostCallbacks::rr(watched, index); });
}

void DesktopHost::showFullAd(const std::string& tag) {
    // Unlike a reward video, an ad that is not shown calls nothing back.
    answerLater("showFullAd", [tag](bool shown) {
        if (shown) {
            HostCallbacks::aws(INTERSTITIAL, tag);
            HostCallbacks::awd(INTERSTITIAL, tag);
        }
    });
}

void DesktopHost::pay(int product) {
    // A silent payment must not raise the cover: the answer that lowers it would never come, and
    // input would stay blocked.
    if (!answers.isSilent("pay"))
        coverWhilePaying(true);
    answerLater("pay", [this, product](bool paid) {
        coverWhilePaying(false);
        // Stored before the report, so a `query()` made from within the callback already finds the
        // product.
        if (paid && lasts(product))
            store().setBool(ownershipKey(product), true);
        HostCallbacks::pr(product, paid ? HostCallbacks::PAID : NOT_PAID);
    });
}

// Counts open payments, so two that overlap go 1, 2, 1, 0: the listeners are added at the first 1
// and removed only at 0. Each call with true needs exactly one with false.
void DesktopHost::coverWhilePaying(bool covered) {
    paymentsOpen += covered ? 1 : -1;
    tessel::EventDispatcher& events = *tessel::Director::instance().getEventDispatcher();
    if (covered && paymentsOpen == 1) {
        storeSheetTouches = tessel::TouchListener::create();
        storeSheetTouches->setSwallowTouches(true);
        // Claiming the touch is what lets the swallowing take effect; a listener that returns
        // false would let it pass on to the game.
        storeSheetTouches->onTouchBegan = [](tessel::Touch*, tessel::Event*) { return true; };
        storeSheetKeys = tessel::KeyListener::create();
        const auto stop = [](tessel::KeyCode, tessel::Event* event) { event->stopPropagation(); };
        storeSheetKeys->onKeyPressed = stop;
        storeSheetKeys->onKeyReleased = stop;
        events.addEventListenerWithFixedPriority(storeSheetTouches.get(), STORE_SHEET_PRIORITY);
        events.addEventListenerWithFixedPriority(storeSheetKeys.get(), STORE_SHEET_PRIORITY);
    } else if (!covered && paymentsOpen == 0) {
        events.removeEventListener(storeSheetTouches.get());
        events.removeEventListener(storeSheetKeys.get());
    }
}

void DesktopHost::query(int product) {
    // Reports at once, with one callback for each stored product that matches. A product that is
    // not owned gets no answer.
    for (const qor::Product::Row& row : qor::Product::CATALOGUE)
        if (row.lasting && (product == row.id || product == ALL_PRODUCTS) && store().getBool(ownershipKey(row.id)))
            HostCallbacks::pr(row.id, HostCallbacks::PAID);
}

void DesktopHost::login() {
    answerLater("login", [](bool success) {
        // A failed login also overwrites the flag, so it ends an earlier login.
        store().setBool(LOGIN_KEY, success);
        HostCallbacks::sns(LOGIN_REQUEST, success, 0);
    });
}

void DesktopHost::logout() {
    store().erase(LOGIN_KEY);
}

bool DesktopHost::isLogin() {
    return store().getBool(LOGIN_KEY);
}

std::string DesktopHost::me() {
    if (!isLogin())
        return NO_TEXT;
    // `cc::json::quoted()` supplies the quotation marks around the values, which is why the
    // literals have none there.
    return "{\"id\":" + cc::json::quoted(userId()) + ",\"name\":" + cc::json::quoted(answers.text("name")) +
           ",\"picture\":" + cc::json::quoted(answers.text("picture")) + "}";
}

void DesktopHost::rate() {
    tessel::openUrl(answers.text("storePage"));
}

void DesktopHost::PostEmail(const std::string& address, const std::string& subject) {
    tessel::openUrl("mailto:" + address + "?subject=" + subject);
}

void DesktopHost::showWebView(const std::string& address, int, int, int, int) {
    tessel::openUrl(address);
}

} // namespace desktop
