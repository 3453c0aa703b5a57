/*
 * Keeps weak entries for the video boxes and marks those it pauses, so that resuming touches just
 * these.
 */
#include "qorCore/component/ui/UIVideoPlayBoxCache.h"

#include "qorCore/component/ui/UIVideoPlayBox.h"

namespace cc {

void UIVideoPlayBoxCache::add(UIVideoPlayBox* box) {
    // Prevents a second entry for the same box and also drops entries whose box is gone.
    remove(box);
    entries.push_back({box});
}

void UIVideoPlayBoxCache::remove(const UIVideoPlayBox* box) {
    std::erase_if(entries, [box](const Entry& entry) { return !entry.box || entry.box.get() == box; });
}

void UIVideoPlayBoxCache::pauseAllVideoBoxPlayingStatus() {
    for (Entry& entry : entries) {
        if (entry.box) {
            entry.box->getVideoPlayer()->pauseVideo();
            entry.paused = true;
        }
    }
}

void UIVideoPlayBoxCache::resumeAllVideoBoxStatus() {
    for (Entry& entry : entries) {
        // Clearing the mark makes a second resume do nothing.
        if (std::exchange(entry.paused, false) && entry.box) {
            entry.box->getVideoPlayer()->resumeVideo();
        }
    }
}

} // namespace cc
