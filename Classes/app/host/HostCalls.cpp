/*
 * Gives the game short functions for common host calls, plus calls by method name. Named calls
 * search a table for their argument shape and invoke the match on the host that is current at that
 * moment.
 */
#include "app/host/HostCalls.h"

#include "app/host/Host.h"
#include "qorCore/component/tools/Tools.h"

namespace {

template <class... Parameters>
struct NamedMethod {
    std::string_view name;
    // Calls through this pointer are still virtual, so the installed host's override runs, or the
    // empty default if it has none.
    void (Host::*method)(Parameters...);
};

constexpr NamedMethod<> PLAIN_METHODS[]{
    {"login", &Host::login},
    {"logout", &Host::logout},
    {"rate", &Host::rate},
    {"onQuit", &Host::onQuit},
    {"closeWebView", &Host::closeWebView},
    {"closeSavoryIconAd", &Host::closeSavoryIconAd},
};
constexpr NamedMethod<int> INT_METHODS[]{{"pay", &Host::pay}, {"query", &Host::query}};
constexpr NamedMethod<const std::string&> TEXT_METHODS[]{
    {"showFullAd", &Host::showFullAd},
    {"getApp", &Host::getApp},
    {"closeNativeBanner", &Host::closeNativeBanner},
};

// The argument shape decides which table is searched: "pay" with an int reaches the host, but
// "login" with an int matches nothing. Names must stay unique within a table, since the loop goes
// on after a match and would call a duplicate too.
void callByName(const auto& methods, std::string_view name, const auto&... arguments) {
    for (const auto& candidate : methods) {
        if (candidate.name == name) {
            (Host::current().*candidate.method)(arguments...);
        }
    }
}

} // namespace

void jniTrackEvent(const std::string& name, const std::string& data) {
    Host::current().trackEvent(name, data);
}

void postTrackEvent(std::string name) {
    // The queued call owns the name, so the caller's text need not last until then. The event goes
    // out with the default data.
    cc::Tools::pushFunctionToTesselThread([name = std::move(name)] { jniTrackEvent(name); });
}

bool jniHasRewardAd() {
    return Host::current().hasRewardAd(REWARD_AD_TAG);
}

std::string jniGetConfig(int key) {
    return Host::current().getConfig(key);
}

void jniQuery(int product) {
    Host::current().query(product);
}

bool jniIsNetworkConnected() {
    return Host::current().isNetworkConnected();
}

bool jniGetRemoteConfigBool(const std::string& key) {
    return Host::current().getRemoteConfigBoolean(key);
}

int jniGetRemoteConfigInt(const std::string& key) {
    return Host::current().getRemoteConfigInt(key);
}

void jniCallVoid(std::string_view method) {
    callByName(PLAIN_METHODS, method);
}

void jniCallVoidInt(std::string_view method, int argument) {
    callByName(INT_METHODS, method, argument);
}

void jniCallVoidString(std::string_view method, const std::string& argument) {
    callByName(TEXT_METHODS, method, argument);
}
