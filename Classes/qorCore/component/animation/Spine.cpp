/*
 * Loads a skeleton by name into a node and routes its callbacks to the caller's listeners.
 * `create` hands out a node only after `initWithFile` has set `skeletonNode`, and the other
 * methods rely on that by using it unchecked. The listeners pass through `deferred`, which queues
 * them instead of running them inside the skeleton's update.
 */
#include "qorCore/component/animation/Spine.h"

#include "qorCore/component/animation/SpineAnimationData.h"
#include "qorCore/component/editorData/EditorDataManager.h"
#include "qorCore/component/tools/Tools.h"

namespace cc {

Spine* Spine::create(const std::string& name) {
    auto* node = new Spine;
    return autoreleaseIf(node, node->initWithFile(name));
}

bool Spine::initWithFile(const std::string& name) {
    const std::shared_ptr<SpineAnimationData> data = EditorDataManager::getInstance().getSpineAnimationDataBy(name);
    if (!data) {
        return false;
    }
    skeletonNode = makeSkeleton(data->getSkeletonData());
    setCascadeOpacityEnabled(true);
    addChild(skeletonNode);
    return true;
}

skeleton::TrackEntryPtr Spine::setAnimation(int track, const std::string& name, bool loop) {
    return skeletonNode->setAnimation(track, name, loop);
}

skeleton::TrackEntryPtr Spine::addAnimation(int track, const std::string& name, bool loop, float delay) {
    return skeletonNode->addAnimation(track, name, loop, delay);
}

const skeleton::Animation* Spine::findAnimation(const std::string& name) const {
    return getSkeleton().getData().findAnimation(name);
}

float Spine::getAnimationDuration(const skeleton::TrackEntryPtr& entry) {
    return entry ? entry->animation->duration : 0;
}

/// A listener that posts the real one, with copies of the arguments. Empty for an empty one.
template <class... Args>
std::function<void(const Args&...)> Spine::deferred(std::function<void(const Args&...)> listener) const {
    // Staying empty, rather than wrapping nothing, lets the setters below test the result.
    if (!listener) {
        return nullptr;
    }
    return [guarded = watcher.guard(std::move(listener))](const Args&... args) {
        // `bind_front` stores its own copies, so the queued call does not refer to arguments of an
        // update that has already returned.
        Tools::pushFunctionToTesselThread(std::bind_front(guarded, args...));
    };
}

void Spine::setEndListener(skeleton::EntryListener listener) {
    getState().onEnd = deferred(std::move(listener));
}

void Spine::setEventListener(skeleton::EventListener listener) {
    // This replaces the handler from `makeSkeleton`, so the sound is played here. It starts at
    // once, while the listener waits in the queue.
    getState().onEvent = [post = deferred(std::move(listener))](const auto& entry, const skeleton::Event& event) {
        SkeletonAnimation::playSound(event);
        if (post) {
            post(entry, event);
        }
    };
}

void Spine::setCompleteListener(skeleton::EntryListener posted, skeleton::EntryListener atOnce) {
    const skeleton::EntryListener post = deferred(std::move(posted));
    // Without a posted listener `atOnce` is dropped as well, and passing two empty ones clears the
    // slot.
    if (!post || !atOnce) {
        getState().onComplete = post;
        return;
    }
    getState().onComplete = [post, atOnce](const skeleton::TrackEntryPtr& entry) {
        atOnce(entry);
        post(entry);
    };
}

// The listener belongs to this one entry, not to the skeleton's state, so it does not displace the
// one from `setCompleteListener`.
void Spine::setTrackCompleteListener(const skeleton::TrackEntryPtr& entry, skeleton::EntryListener listener) {
    if (entry) {
        entry->onComplete = deferred(std::move(listener));
    }
}

} // namespace cc
