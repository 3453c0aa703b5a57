/*
 * Steps a node's x through a fixed four-position cycle, counted in elapsed frames and not in
 * progress.
 */
#include "battle/effects/ShakeScreen.h"

#include "tessel/scene/Node.h"

#include <algorithm>

namespace qor {

ShakeScreen* ShakeScreen::create(int frames, int period, int amplitude) {
    return tessel::autoreleased(new ShakeScreen(frames, period, amplitude));
}

// A period below 1 becomes 1, because update() divides by it.
ShakeScreen::ShakeScreen(int frames, int period, int amplitude)
    : FrameBasedAction(frames), period(std::max(period, 1)), amplitude(amplitude) {}

void ShakeScreen::update(float /*progress*/) {
    // With period 2 and amplitude 5, frames 0 and 1 give 0, 2 and 3 give 5, 4 and 5 give 0, 6 and
    // 7 give -5, and then the cycle repeats.
    target->setPositionX(static_cast<float>(amplitude * positionXs[(elapsedFrames / period) % positionXs.size()]));
}

void ShakeScreen::stop() {
    // Stopping in mid-swing would otherwise leave the node off centre.
    if (target)
        target->setPositionX(0);
    FrameBasedAction::stop();
}

} // namespace qor
