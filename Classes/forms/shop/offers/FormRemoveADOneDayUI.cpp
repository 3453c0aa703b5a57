/*
 * Trades one video for a day without ads, and does not let a slow load block the player: after
 * five seconds of waiting the button is offered regardless. If no rewarded ad is there at the
 * click, a flag in GameData lets a full-screen ad take its place.
 */
#include "forms/shop/offers/FormRemoveADOneDayUI.h"

#include "app/host/HostCalls.h"
#include "app/online/DcUtil.h"
#include "data/GameData.h"

namespace qor {

namespace {

constexpr const char* VIDEOS_LEFT_LABEL = "tb1";
constexpr const char* PATIENCE_TIMER = "patience";
constexpr float PATIENCE_SECONDS = 5;

} // namespace

FormRemoveADOneDayUI::FormRemoveADOneDayUI(Parameters&& parameters) : Form(std::move(parameters)) {
    closeOnBackKey(BackKey::WhileTouchable);
    setText(VIDEOS_LEFT_LABEL, 1);
    video.onShown = [this](VideoOffer::State state) { offerAnywayAfterWaiting(state); };
    video.start([this] { playVideo(); });
    if (control(VIDEOS_LEFT_LABEL))
        video.onWatched([this] { removeAdsForToday(); });
}

// The timer would repeat every five seconds, but the Ready state that it shows comes back here and
// stops it.
void FormRemoveADOneDayUI::offerAnywayAfterWaiting(VideoOffer::State state) {
    if (state == VideoOffer::State::Waiting)
        every(PATIENCE_SECONDS, PATIENCE_TIMER, [this] { video.show(VideoOffer::State::Ready); });
    else if (state == VideoOffer::State::Ready)
        stopTimer(PATIENCE_TIMER);
}

void FormRemoveADOneDayUI::playVideo() {
    DcUtil::onEvent("watchOneDayAD");
    // Has to be set before play, which is what requests the video.
    if (!jniHasRewardAd())
        GameData::getInstance().videoByFullAd = true;
    video.stopNetworkWatch();
    video.play({"watchOneDayAD", "watchAD"});
    stopTimer(PATIENCE_TIMER);
}

// The video also counts towards the gift in FormGiftUI. That line may follow close because it uses
// GameData, not the form.
void FormRemoveADOneDayUI::removeAdsForToday() {
    auto& data = GameData::getInstance();
    DcUtil::onEvent("remove_onday");
    trackEvents({"remove_onday"});
    setText(VIDEOS_LEFT_LABEL, 0);
    data.setRemoveOneDayAD(true);
    close();
    data.setWatchADCount(1);
}

} // namespace qor
