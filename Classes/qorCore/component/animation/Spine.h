#pragma once

#include "qorCore/component/animation/SkeletonHolder.h"
#include "qorCore/component/base/SelfWatcher.h"

#include <string>

namespace cc {

/// Shows a skeleton by name. Its listeners run at the start of the next frame, and only if the node still lives, so
/// they may remove it. A listener takes `(const skeleton::TrackEntryPtr&)`.
class Spine : public tessel::Node, public SkeletonHolder {
public:
    /// Null when the skeleton cannot be read.
    static Spine* create(const std::string& name);

    /// Both give null for an animation that the skeleton lacks.
    skeleton::TrackEntryPtr setAnimation(int track, const std::string& name, bool loop);
    skeleton::TrackEntryPtr addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void clearTrack(int track) { getState().clearTrack(track); }
    void reverseAnimation(int track) { skeletonNode->reverseAnimation(track); }
    /// The track's animation ends after its present loop.
    void breakTrack(int track) { skeletonNode->breakTrack(track); }
    void pauseAnimation() { skeletonNode->unscheduleUpdate(); }
    void resumeAnimation() { skeletonNode->scheduleUpdate(); }
    bool setSkin(const std::string& name) { return getSkeleton().setSkin(name); }

    skeleton::AnimationState& getState() const { return skeletonNode->getState(); }
    skeleton::Skeleton& getSkeleton() const { return skeletonNode->getSkeleton(); }
    const skeleton::Animation* findAnimation(const std::string& name) const;
    const skeleton::Bone* findBone(const std::string& name) const { return getSkeleton().findBone(name); }
    /// In seconds; 0 for no entry.
    static float getAnimationDuration(const skeleton::TrackEntryPtr& entry);

    void setEndListener(skeleton::EntryListener listener);
    /// Events play their sounds with or without a listener.
    void setEventListener(skeleton::EventListener listener);
    /// `atOnce` runs inside the skeleton's update, and only together with a `posted` listener.
    void setCompleteListener(skeleton::EntryListener posted, skeleton::EntryListener atOnce = nullptr);
    void setTrackCompleteListener(const skeleton::TrackEntryPtr& entry, skeleton::EntryListener listener);

private:
    Spine() = default;
    bool initWithFile(const std::string& name);

    template <class... Args>
    std::function<void(const Args&...)> deferred(std::function<void(const Args&...)> listener) const;

    SelfWatcher watcher;
};

} // namespace cc
