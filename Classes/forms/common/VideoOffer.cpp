/*
 * Switches a form between a video button, a no-network notice and a waiting notice. `start` begins
 * the network watch, whose reports reach `reportNetwork`; this picks the state and `show` applies
 * it. A tap usually leads to `play`, which hands over to `requestVideo`, and the work given to
 * `onWatched` runs through a named refresh. `closed` silences reports and late loads until the
 * next `start`.
 */
#include "forms/common/VideoOffer.h"

#include "app/ads/videoADManager.h"
#include "app/host/HostCalls.h"
#include "data/GameData.h"
#include "forms/common/Controls.h"
#include "forms/common/Navigation.h"
#include "qorCore/component/ui/UIManager.h"

namespace qor {

VideoOffer::VideoOffer(cc::UIBase* owner, MovieType kind, Layout layout)
    : owner(owner), kind(kind), layout(std::move(layout)) {}

bool VideoOffer::start(std::function<void()> onTap) {
    const Controls controls(owner);
    if (!controls.hasControls({layout.button.c_str(), layout.noNetwork.c_str(), layout.waiting.c_str()}))
        return false;
    closed = false;
    // Forgetting the last report lets the first one after a restart through, even if the network
    // has not changed.
    wasConnected.reset();
    stopNetworkWatch();
    videoADManager::getInstance().networkConnectedTimer(
        watchKey(), owner, watcher.guard([this](bool connected, int) { reportNetwork(connected); }));
    controls.onVideoClick(layout.button, watcher.guard(std::move(onTap)));
    return true;
}

void VideoOffer::play(std::initializer_list<const char*> events) {
    show(State::Waiting);
    Controls(owner).hide(layout.hiddenOnPlay);
    requestVideo(kind, events);
}

void VideoOffer::onWatched(std::function<void()> work) {
    // The refresh is named by the kind of video, not by the button, so offers of one kind listen
    // to the same name.
    cc::UIManager::getInstance().registerUIRefreshFunctionWithName(videoADManager::refreshNameOf(kind), owner,
                                                                   watcher.guard(std::move(work)));
}

void VideoOffer::show(State state) {
    const Controls controls(owner);
    controls.show(layout.button, state == State::Ready);
    controls.show(layout.noNetwork, state == State::NoNetwork);
    controls.show(layout.waiting, state == State::Waiting);
    if (onShown)
        onShown(state);
}

void VideoOffer::checkVideo() {
    show(jniHasRewardAd() ? State::Ready : State::Waiting);
}

void VideoOffer::stopNetworkWatch() {
    videoADManager::getInstance().closeUpdate(watchKey(), owner);
}

void VideoOffer::close() {
    closed = true;
    stopNetworkWatch();
}

void VideoOffer::reportNetwork(bool connected) {
    // An empty `wasConnected` equals neither true nor false, so the first report passes; after
    // that only a change does.
    if (closed || wasConnected == connected)
        return;
    wasConnected = connected;
    if (!connected) {
        show(State::NoNetwork);
        return;
    }
    // The button owns the refresh, so that one form can hold several offers.
    auto& ui = cc::UIManager::getInstance();
    auto* button = owner->getChildByName(layout.button);
    // Each reconnection comes through here again, so the old registration is removed before a new
    // one is made.
    ui.removeUIRefreshByNameFunction(button);
    ui.registerUIRefreshFunctionWithName("uiADloaded", button, watcher.guard([this] {
        if (!closed)
            show(State::Ready);
    }));
    checkVideo();
}

std::string VideoOffer::watchKey() const {
    // The button's name keeps the watches of two offers with the same owner and kind apart.
    // Starting and stopping must use the same key.
    return videoADManager::refreshNameOf(kind) + layout.button;
}

void requestVideo(MovieType kind, std::initializer_list<const char*> events) {
    trackEvents(events);
    // The kind is stored before the veil opens, since the veil asks for a video of that kind.
    GameData::getInstance().pendingMovieType = kind;
    openPopUp("loading2");
}

} // namespace qor
