#pragma once

#include "tessel/base/Object.h"
#include "tessel/base/Ref.h"

#include <vector>

namespace tessel {

class SpriteFrame;

/// A flip book: sprite frames that are each shown for the same time. `actions::animate` plays it on a sprite.
class Animation : public Object {
public:
    /// Null frames are left out.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float secondsPerFrame);
    ~Animation() override;

    const std::vector<Ref<SpriteFrame>>& getFrames() const { return frames; }
    float getSecondsPerFrame() const { return secondsPerFrame; }
    float getDuration() const { return secondsPerFrame * static_cast<float>(frames.size()); }

private:
    Animation();

    std::vector<Ref<SpriteFrame>> frames;
    float secondsPerFrame = 0;
};

} // namespace tessel
