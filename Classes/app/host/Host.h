#pragma once

#include <memory>
#include <string>

/// Everything the game asks of the application that it runs in: the store, ads, analytics, login and web views.
/// A host overrides what it has. A method that it lacks does nothing and answers "{}", false or 0.
/// The game calls on the engine thread; the host answers through HostCallbacks, from any thread.
class Host {
public:
    /// The keys of `getConfig`.
    static constexpr int CONFIG_APP_ID = 1;
    static constexpr int CONFIG_VERSION = 9;
    static constexpr int CONFIG_USER_ID = 11;
    /// For `query`.
    static constexpr int ALL_PRODUCTS = -1;
    static constexpr const char* NO_TEXT = "{}";

    /// The installed host; one without any methods until `install`.
    static Host& current();
    /// Null removes the host.
    static void install(std::shared_ptr<Host> host);

    virtual ~Host() = default;

    virtual std::string getConfig(int /*key*/) { return NO_TEXT; }
    virtual bool getRemoteConfigBoolean(const std::string& /*key*/) { return false; }
    virtual int getRemoteConfigInt(const std::string& /*key*/) { return 0; }
    virtual void trackEvent(const std::string& /*name*/, const std::string& /*data*/) {}
    virtual void setUserProperty(const std::string& /*name*/, const std::string& /*value*/) {}

    virtual bool isNetworkConnected() { return false; }
    virtual bool hasNotch() { return false; }
    virtual void vibrate(int /*milliseconds*/) {}
    virtual void onQuit() {}

    virtual bool hasRewardAd(const std::string& /*tag*/) { return false; }
    /// Answered by `rr` with the same index.
    virtual void showRewardAd(const std::string& /*tag*/, int /*index*/) {}
    /// Answered by `aws`, then `awd`.
    virtual void showFullAd(const std::string& /*tag*/) {}
    virtual void showSavoryIconAd(int /*x*/, int /*y*/, int /*width*/, int /*height*/, const std::string& /*file*/) {}
    virtual void closeSavoryIconAd() {}
    virtual void closeNativeBanner(const std::string& /*tag*/) {}
    /// Opens a promoted app.
    virtual void getApp(const std::string& /*app*/) {}

    /// Answered by `pr`.
    virtual void pay(int /*product*/) {}
    /// Reports the product through `pr` again if the player owns it.
    virtual void query(int /*product*/) {}

    /// Answered by `sns`.
    virtual void login() {}
    virtual void logout() {}
    virtual bool isLogin() { return false; }
    /// The social profile as JSON.
    virtual std::string me() { return NO_TEXT; }

    /// Opens the game's store page.
    virtual void rate() {}
    virtual void PostEmail(const std::string& /*address*/, const std::string& /*subject*/) {}
    virtual void showWebView(const std::string& /*address*/, int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
    virtual void closeWebView() {}
};
