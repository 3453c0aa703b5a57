/*
 * Loads a list of resources one per scheduler update, so that the work is spread over frames.
 * `load` schedules the object, `update` loads the entry at `position` and reports progress, and
 * after the last one it unschedules and calls `onCompleted`.
 */
#include "qorCore/component/tools/FrameLoader.h"

#include "qorCore/component/base/CallIfSet.h"
#include "qorCore/component/editorData/EditorDataManager.h"
#include "qorCore/component/particles/ParticleDataManager.h"
#include "qorCore/component/sound/SoundManager.h"
#include "tessel/loop/Director.h"
#include "tessel/loop/Scheduler.h"
#include "tessel/render/TextureCache.h"

void FrameLoader::load() {
    // With nothing to load, `onCompleted` runs before `load` returns. A call during a running load
    // is ignored.
    if (resources.empty()) {
        onLoaderCompleted();
    } else if (!whileLoading) {
        // The loader holds a reference to itself, so it lives on if its owner lets go before the
        // end.
        whileLoading = this;
        position = 0;
        tessel::Director::instance().getScheduler()->scheduleUpdate(this);
    }
}

void FrameLoader::update(float) {
    syncLoad();
    // With three resources the third update raises `position` to 3 and finishes.
    if (++position == getResourceCount()) {
        tessel::Director::instance().getScheduler()->unscheduleUpdate(this);
        onLoaderCompleted();
    }
}

void FrameLoader::syncLoad() {
    const auto& [name, kind] = resources[position];
    switch (kind) {
    case kFrameLoaderType::Particle: cc::ParticleDataManager::getInstance().getParticleValueMapBy(name); break;
    case kFrameLoaderType::Music: cc::SoundManager::getInstance().preloadMusic(name); break;
    case kFrameLoaderType::Sound: cc::SoundManager::getInstance().preloadSound(name); break;
    case kFrameLoaderType::Png:
    case kFrameLoaderType::Jpg: tessel::TextureCache::instance().addImage(name); break;
    case kFrameLoaderType::Skeleton: cc::EditorDataManager::getInstance().getSpineAnimationDataBy(name); break;
    }
    cc::callIfSet(onProgress);
}

void FrameLoader::onLoaderCompleted() {
    // The reference moves to a local, which keeps the loader alive until the callback has
    // returned.
    const tessel::Ref<FrameLoader> lastHold = std::move(whileLoading);
    cc::callIfSet(onCompleted);
}
