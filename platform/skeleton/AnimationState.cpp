/*
 * Moves a queue of entries on for each track, poses a skeleton from the front ones and reports
 * what happened. Changes append to `notices` rather than call listeners, and `tellListeners`
 * delivers them once tracks and pose are settled, so a listener may change tracks without
 * upsetting a loop over them. `makeEntry` runs before `tracks` is touched: an unknown name thus
 * leaves no empty queue behind, whose front `getCurrent` and `update` would read.
 */
#include "skeleton/AnimationState.h"

#include "skeleton/Skeleton.h"
#include "tessel/base/Log.h"

#include <cmath>

namespace skeleton {

namespace {

/// Summed frame steps fall a little short of the duration that they add up to.
constexpr float ROUNDING = 1e-4f;
/// A step longer than this many loops skips the rest, so that a tiny duration cannot stall a frame.
constexpr int MOST_LOOPS_IN_A_STEP = 16;

} // namespace

TrackEntryPtr AnimationState::makeEntry(int track, std::string_view name, bool loop) const {
    const Animation* animation = data->findAnimation(name);
    if (!animation) {
        tessel::noteMissing("skeleton animation", name);
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    // Shares ownership of the whole data while pointing at one animation inside it.
    entry->animation = {data, animation};
    entry->track = track;
    entry->loop = loop;
    return entry;
}

TrackEntryPtr AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    TrackEntryPtr entry = makeEntry(track, name, loop);
    if (entry) {
        dropTrack(track);
        tracks[track].push_back(entry);
        tellListeners();
    }
    return entry;
}

TrackEntryPtr AnimationState::addAnimation(int track, std::string_view name, bool loop, float delay) {
    TrackEntryPtr entry = makeEntry(track, name, loop);
    if (!entry)
        return nullptr;
    auto& queue = tracks[track];
    entry->startsAfter = delay;
    // Turns the delay into play time of the last entry. After 5 s of a 2 s loop that now stands at
    // 1 s, the switch is due at 5 + 2 - 1 = 6 s, and a delay of -0.5 makes that 5.5 s.
    if (!queue.empty() && delay <= 0) {
        const TrackEntry& last = *queue.back();
        entry->startsAfter += last.played + last.animation->duration - last.time;
    }
    queue.push_back(entry);
    return entry;
}

TrackEntryPtr AnimationState::getCurrent(int track) const {
    const auto found = tracks.find(track);
    return found == tracks.end() ? nullptr : found->second.front();
}

void AnimationState::clearTrack(int track) {
    dropTrack(track);
    tellListeners();
}

// The current entry gets an end notice, while those queued behind it go without one.
void AnimationState::dropTrack(int track) {
    if (TrackEntryPtr current = getCurrent(track))
        notices.push_back({Notice::Kind::End, std::move(current)});
    tracks.erase(track);
}

void AnimationState::update(float seconds, Skeleton& skeleton) {
    for (auto& [track, queue] : tracks) {
        // The switch comes a step after the completion, so that the last pose is shown.
        if (queue.size() > 1 && queue[0]->begun && queue[0]->played + ROUNDING >= queue[1]->startsAfter) {
            notices.push_back({Notice::Kind::End, queue.front()});
            queue.pop_front();
        }
        advance(queue.front(), seconds);
    }
    apply(skeleton);
    tellListeners();
}

void AnimationState::advance(const TrackEntryPtr& entry, float seconds) {
    const float duration = entry->animation->duration;
    const float step = seconds * entry->timeScale;
    if (step == 0 || !std::isfinite(step))
        return;
    const float end = step > 0 ? duration : 0;
    bool atStart = !std::exchange(entry->begun, true);
    float left = std::abs(step);
    // This counts on after an animation that does not loop has stopped, so a longer delay holds
    // its last pose until the next entry is due.
    entry->played += left;

    // A 1 s loop at 0.9 s with a step of 0.3 s first reaches 1 and completes with 0.2 s left; the
    // second pass wraps to 0 and stops at 0.2 s.
    for (int loops = 0; loops < MOST_LOOPS_IN_A_STEP; ++loops) {
        if (entry->time == end && !atStart) {
            if (!entry->loop)
                return;
            entry->time = duration - end;
            atStart = true;
        }
        const float distance = std::abs(end - entry->time);
        const bool completes = left + ROUNDING >= distance;
        // Landing on `end` itself, not near it, is what lets the exact comparison above recognise
        // a finished pass.
        const float reached = completes ? end : entry->time + std::copysign(left, step);
        noteEvents(entry, entry->time, reached, atStart);
        entry->time = reached;
        if (completes)
            notices.push_back({Notice::Kind::Complete, entry});
        left -= distance;
        atStart = false;
        if (left <= ROUNDING || duration <= ROUNDING)
            return;
    }
}

// The starting place is left out unless a pass begins there, so an event on the border of two
// steps is noted once.
void AnimationState::noteEvents(const TrackEntryPtr& entry, float from, float to, bool includingFrom) {
    for (const Event& event : entry->animation->events) {
        const bool passed = event.time >= std::min(from, to) && event.time <= std::max(from, to);
        if (passed && (includingFrom || event.time != from))
            notices.push_back({Notice::Kind::Event, entry, &event});
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    if (tracks.empty())
        return;
    // `pose` leaves alone what an animation does not key, so the last frame's values must go
    // first. The map then runs from low to high tracks, which lets higher ones override.
    skeleton.setToSetupPose();
    for (const auto& [track, queue] : tracks)
        skeleton.pose(*queue.front()->animation, queue.front()->time);
    skeleton.updateWorldTransform();
}

void AnimationState::tellListeners() {
    if (std::exchange(telling, true))
        return;
    // Listeners are called through copies, since each may replace itself, and may add further notices.
    const auto tell = [](auto listener, const auto&... arguments) {
        if (listener)
            listener(arguments...);
    };
    // A listener that sets an animation adds notices during this loop, so the size is read anew on
    // each pass, and the notice is copied because the vector may move its items.
    for (std::size_t i = 0; i < notices.size(); ++i) {
        const Notice notice = notices[i];
        switch (notice.kind) {
        case Notice::Kind::End: tell(onEnd, notice.entry); break;
        case Notice::Kind::Event: tell(onEvent, notice.entry, *notice.event); break;
        case Notice::Kind::Complete:
            tell(notice.entry->onComplete, notice.entry);
            tell(onComplete, notice.entry);
            break;
        }
    }
    notices.clear();
    telling = false;
}

} // namespace skeleton
