#pragma once

#include "data/GameTypes.h"
#include "qorCore/component/base/SelfWatcher.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

namespace cc {
class UIBase;
}

namespace qor {

/// A button that plays a rewarded video, and the notices that take its place while there is no network or no video.
/// It is a member of the form or cell that holds those controls:
///
///     VideoOffer video{this, MovieType::Coin, {.button = "or3", .noNetwork = "or7", .waiting = "or6"}};
///
///     video.start([this] { video.play({"watchAD", "watchDepotAD"}); });
///     video.onWatched([this] { payReward(); });
class VideoOffer {
public:
    enum class State { NoNetwork, Waiting, Ready };

    /// Editor names: one control for each state, and one that goes for good when the video starts.
    struct Layout {
        std::string button;
        std::string noNetwork;
        std::string waiting;
        std::string hiddenOnPlay = {};
    };

    VideoOffer(cc::UIBase* owner, MovieType kind, Layout layout);

    /// Follows the network and the host's videos; a tap shields the button and posts `onTap`. Without the controls of
    /// all three states it does nothing and gives false.
    bool start(std::function<void()> onTap);
    /// Shows the waiting notice, reports the events and has the video played.
    void play(std::initializer_list<const char*> events);
    /// The work runs when a video of this kind was watched to its end.
    void onWatched(std::function<void()> work);

    void show(State state);
    /// Shows the button or the waiting notice, as the host has a video or not.
    void checkVideo();
    /// A video that loads later still brings the button back.
    void stopNetworkWatch();
    /// No report changes the controls any more, until the next `start`.
    void close();
    bool isClosed() const { return closed; }

    /// Runs after the controls were set for a state, for a form that shows more.
    std::function<void(State)> onShown;

private:
    void reportNetwork(bool connected);
    std::string watchKey() const;

    cc::UIBase* owner;
    MovieType kind;
    Layout layout;
    std::optional<bool> wasConnected;
    bool closed = false;
    cc::SelfWatcher watcher;
};

/// Reports the events, then opens the veil that asks the host for a video of the kind.
void requestVideo(MovieType kind, std::initializer_list<const char*> events = {});

} // namespace qor
