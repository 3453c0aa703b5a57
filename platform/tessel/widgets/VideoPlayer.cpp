/*
 * Keeps the playback state of a video and passes each real change to one listener, with a tick
 * completing whatever is playing.
 */
#include "tessel/widgets/VideoPlayer.h"

namespace tessel {

VideoPlayer* VideoPlayer::create() {
    return autoreleased(new VideoPlayer);
}

void VideoPlayer::play() {
    if (!source.empty())
        change(Event::Playing);
}

void VideoPlayer::pauseVideo() {
    if (state == Event::Playing)
        change(Event::Paused);
}

void VideoPlayer::resumeVideo() {
    if (state == Event::Paused)
        change(Event::Playing);
}

void VideoPlayer::stop() {
    change(Event::Stopped);
}

void VideoPlayer::onEnter() {
    Widget::onEnter();
    scheduleUpdate();
}

void VideoPlayer::update(float) {
    if (state == Event::Playing)
        change(Event::Completed);
}

void VideoPlayer::change(Event next) {
    if (state == next)
        return;
    // Set before the listener runs, so a call it makes back into the player starts from the new
    // state.
    state = next;
    keepUntilFrameEnd(this);
    if (const Listener copy = listener)
        copy(next);
}

} // namespace tessel
