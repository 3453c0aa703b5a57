/*
 * Counts ticks and hands update the share of frames that have passed, held at 1. Starting again
 * resets the count, so the same action can be rerun.
 */
#include "battle/effects/FrameBasedAction.h"

#include "data/GameRules.h"

#include <algorithm>
#include <limits>

namespace qor {

bool FrameBasedAction::initWithDuration(int frames) {
    elapsedFrames = 0;
    totalFrames = frames;
    firstTick = true;
    setDuration(static_cast<float>(frames) / FRAMES_PER_SECOND);
    return true;
}

void FrameBasedAction::startWithTarget(tessel::Node* node) {
    FiniteTimeAction::startWithTarget(node);
    firstTick = true;
    elapsedFrames = 0;
}

void FrameBasedAction::step(float /*seconds*/) {
    // The first tick counts as 0, so 2 frames give progress 0, 0.5 and 1.
    elapsedFrames = firstTick ? 0 : elapsedFrames + 1;
    firstTick = false;
    // With no frames the tiny divisor makes the first progress 0 instead of the undefined 0 / 0.
    const float total = totalFrames < 1 ? std::numeric_limits<float>::epsilon() : static_cast<float>(totalFrames);
    update(std::min(static_cast<float>(elapsedFrames) / total, 1.0f));
}

} // namespace qor
