/*
 * Advances two independent integer offsets by one frame for each `step`. The random one ends by a
 * countdown, the damped one by shrinking to zero.
 */
#include "qorCore/component/scene/CameraShake.h"

#include "tessel/base/Random.h"

namespace cc {
namespace {

constexpr int FRAMES_PER_JUMP = 3;

// Flips the sign and takes one unit off: 3 gives 1 - 3 = -2, and -2 gives 2 - 1 = 1. Zero stays
// zero.
int swingBack(int offset) {
    return offset > 0 ? 1 - offset : offset < 0 ? -offset - 1 : 0;
}

} // namespace

void CameraShake::startRandom(int frames, int amplitude) {
    framesLeft = frames;
    randomAmplitude = amplitude;
    randomFrame = 0;
    randomOffset = {0, 0};
}

void CameraShake::startDamped(int x, int y, int framesPerSwing) {
    dampedOffset = {x, y};
    swingFrames = framesPerSwing;
    dampedFrame = 0;
}

void CameraShake::step() {
    if (framesLeft > OFF) {
        // Counting down to -1 lets the offset show for `frames` steps; the step after them clears
        // it.
        if (--framesLeft == OFF) {
            randomOffset = {0, 0};
        } else if (randomFrame++ % FRAMES_PER_JUMP == 0) {
            randomOffset.x = tessel::Random::integer(-randomAmplitude, randomAmplitude);
            randomOffset.y = tessel::Random::integer(-randomAmplitude, randomAmplitude);
        }
    }
    if (++dampedFrame >= swingFrames) {
        dampedFrame = 0;
        dampedOffset = {swingBack(dampedOffset.x), swingBack(dampedOffset.y)};
    }
}

} // namespace cc
