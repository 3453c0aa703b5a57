/*
 * Builds an autoreleased list of frames, in the order given and held by reference, with one
 * display time that applies to each of them.
 */
#include "tessel/actions/Animation.h"

#include "tessel/render/SpriteFrame.h"

namespace tessel {

Animation::Animation() = default;
Animation::~Animation() = default;

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float secondsPerFrame) {
    Animation* animation = autoreleased(new Animation);
    animation->secondsPerFrame = secondsPerFrame;
    for (SpriteFrame* frame : frames)
        if (frame)
            animation->frames.emplace_back(frame);
    return animation;
}

} // namespace tessel
