#pragma once

#include "tessel/widgets/Widget.h"

#include <functional>
#include <string>

namespace tessel {

/// The place of a video. The engine decodes none: it shows nothing, and a video that plays on stage completes on the
/// next tick, so whatever waits for its end goes on.
class VideoPlayer : public Widget {
public:
    enum class Event { Playing = 0, Paused = 1, Stopped = 2, Completed = 3 };
    using Listener = std::function<void(Event)>;

    static VideoPlayer* create();

    void setFileName(const std::string& path) { source = path; }
    void setURL(const std::string& url) { source = url; }
    const std::string& getSource() const { return source; }
    /// Replaces the listener, which may do so itself.
    void setEventListener(Listener value) { listener = std::move(value); }

    /// Plays from the beginning; does nothing without a source.
    void play();
    void pauseVideo();
    void resumeVideo();
    void stop();
    bool isPlaying() const { return state == Event::Playing; }

    void onEnter() override;
    void update(float seconds) override;

private:
    void change(Event next);

    std::string source;
    Listener listener;
    Event state = Event::Stopped;
};

} // namespace tessel
