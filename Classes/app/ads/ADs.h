#pragma once

#include "data/GameTypes.h"
#include "qorCore/component/base/SingletonT.h"

#include <set>

namespace cc {
class UIBase;
}

/// Takes every request for an ad, a purchase or a login to the host. Each of them, and going to the background, holds
/// off the next interstitial for a while.
class ADs : public cc::SingletonT<ADs> {
public:
    /// Seconds on the wall clock.
    static double getCurrentTime();

    /// An interstitial, unless ads are removed or the last request was too recent.
    void showAds(const char* place);
    /// An interstitial in any case: it stands in for a video.
    void showAdFull(const char* place);
    /// `videoADManager` hears of it when the video was watched to its end.
    bool showReward_AD(MovieType kind);
    void PlayerPay(int product);
    /// Whether the store's answer for the product answers a purchase of this run, rather than a query of what the
    /// player owns. Each purchase is answered once.
    bool takePurchaseAnswer(int product);
    void PlayerLogin();

    // These keep a button from being pressed twice.
    static void shieldVideoButton(cc::UIBase* button);
    static void shieldPayButton(cc::UIBase* button);

    /// The promotion icon, in the size of `anchor`.
    static void showSavoryIconAd(const cc::UIBase* anchor);
    static void closeNativeBanner(const char* tag);

    void enterBackground();
    /// Pauses a running battle, unless it is a race or has only just begun.
    void enterForeground();

private:
    void showInterstitial(const char* event, const char* place);

    double lastAdTime = 0;
    std::multiset<int> purchasesAsked;
};
