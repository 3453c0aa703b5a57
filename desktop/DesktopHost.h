#pragma once

#include "app/host/Host.h"
#include "desktop/HostAnswers.h"
#include "tessel/base/Ref.h"
#include "tessel/events/EventListener.h"

#include <functional>

namespace desktop {

/// Stands in for a phone's store, ad networks and social login. No money or ad is involved: a purchase, a video or a
/// login succeeds after a moment. What it remembers (the user id, lasting goods, the login) it keeps in the save.
class DesktopHost : public Host {
public:
    explicit DesktopHost(HostAnswers answers) : answers(std::move(answers)) {}

    std::string getConfig(int key) override;
    bool getRemoteConfigBoolean(const std::string& key) override { return answers.flag(key); }
    int getRemoteConfigInt(const std::string& key) override { return static_cast<int>(answers.number(key)); }
    bool isNetworkConnected() override { return answers.flag("isNetworkConnected"); }
    bool hasNotch() override { return answers.flag("hasNotch"); }
    void onQuit() override;

    bool hasRewardAd(const std::string&) override { return answers.flag("hasRewardAd"); }
    void showRewardAd(const std::string& tag, int index) override;
    void showFullAd(const std::string& tag) override;

    void pay(int product) override;
    void query(int product) override;

    void login() override;
    void logout() override;
    bool isLogin() override;
    std::string me() override;

    void rate() override;
    void PostEmail(const std::string& address, const std::string& subject) override;
    void showWebView(const std::string& address, int x, int y, int width, int height) override;

    HostAnswers answers;

private:
    /// Calls `answer` after the delay, with whether the request of that name is to succeed.
    void answerLater(const std::string& request, std::function<void(bool success)> answer);
    std::string userId() const;
    /// A phone's store covers the game while it takes a payment: until the store answers, no touch or key reaches the
    /// game, so the offer that asked is still open to hear the answer.
    void coverWhilePaying(bool covered);

    int requestCount = 0;
    int paymentsOpen = 0;
    tessel::Ref<tessel::TouchListener> storeSheetTouches;
    tessel::Ref<tessel::KeyListener> storeSheetKeys;
};

} // namespace desktop
