#pragma once

#include "qorCore/component/base/SingletonT.h"
#include "qorCore/component/ui/WeakElement.h"

#include <vector>

namespace cc {

class UIVideoPlayBox;

/// The video boxes of the running scene, so that they can be paused together. A box leaves it by being destroyed.
class UIVideoPlayBoxCache : public SingletonT<UIVideoPlayBoxCache> {
public:
    void add(UIVideoPlayBox* box);
    void remove(const UIVideoPlayBox* box);
    void clear() { entries.clear(); }

    void pauseAllVideoBoxPlayingStatus();
    /// Only those that were paused from here.
    void resumeAllVideoBoxStatus();

private:
    struct Entry {
        WeakElement<UIVideoPlayBox> box;
        bool paused = false;
    };

    std::vector<Entry> entries;
};

} // namespace cc
