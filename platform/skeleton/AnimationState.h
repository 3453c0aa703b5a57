#pragma once

#include "skeleton/SkeletonData.h"

#include <deque>
#include <functional>

namespace skeleton {

class Skeleton;
struct TrackEntry;

/// Entries are shared, so a listener may keep one for a later frame.
using TrackEntryPtr = std::shared_ptr<TrackEntry>;
using EntryListener = std::function<void(const TrackEntryPtr& entry)>;
using EventListener = std::function<void(const TrackEntryPtr& entry, const Event& event)>;

/// One animation that plays, or waits to play, on a track.
struct TrackEntry {
    /// Never null. It keeps its skeleton data alive.
    std::shared_ptr<const Animation> animation;
    int track = 0;
    bool loop = false;
    /// The place within the animation, from 0 to its duration.
    float time = 0;
    /// Negative plays backwards.
    float timeScale = 1;
    /// Told of each completion, before the state's own listener.
    EntryListener onComplete;

private:
    friend class AnimationState;

    /// How long this entry has played, and how long the one before it must have played for it to start.
    float played = 0;
    float startsAfter = 0;
    bool begun = false;
};

/// Plays animations on numbered tracks; a higher track overrides what a lower one keys. Listeners run when the
/// state is consistent again, so they may set animations or replace themselves.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data(std::move(data)) {}

    /// Replaces whatever the track plays or has queued. Null, and no change, for an unknown animation.
    TrackEntryPtr setAnimation(int track, std::string_view name, bool loop);
    /// Queues the animation. A delay above 0 counts from the start of the entry before it, any other from that
    /// entry's next completion.
    TrackEntryPtr addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// Null for an empty track.
    TrackEntryPtr getCurrent(int track) const;
    /// The skeleton keeps its last pose once every track is empty.
    void clearTrack(int track);

    /// Moves every track on, poses the skeleton, and then tells the listeners.
    void update(float seconds, Skeleton& skeleton);
    /// Poses the skeleton without moving time.
    void apply(Skeleton& skeleton) const;

    /// An entry was replaced or cleared.
    EntryListener onEnd;
    /// An entry reached its end: once, or at the end of every loop.
    EntryListener onComplete;
    EventListener onEvent;

private:
    struct Notice {
        enum class Kind { End, Complete, Event };

        Kind kind;
        TrackEntryPtr entry;
        const Event* event = nullptr;
    };

    TrackEntryPtr makeEntry(int track, std::string_view name, bool loop) const;
    void dropTrack(int track);
    void advance(const TrackEntryPtr& entry, float seconds);
    void noteEvents(const TrackEntryPtr& entry, float from, float to, bool includingFrom);
    void tellListeners();

    std::shared_ptr<const SkeletonData> data;
    /// Only tracks that play something; the front entry is the current one.
    std::map<int, std::deque<TrackEntryPtr>> tracks;
    std::vector<Notice> notices;
    bool telling = false;
};

} // namespace skeleton
