/*
 * Moves a node to random offsets around the position it had at the start. Progress is summed up
 * until one interval has passed, then a jitter is made; stopping restores the position.
 */
#include "qorCore/component/shaders/Shake.h"

#include "tessel/base/Random.h"
#include "tessel/scene/Node.h"

#include <cmath>

Shake::Shake(float seconds, float strengthX, float strengthY, float frequency) {
    initWithDuration(seconds, strengthX, strengthY, frequency);
}

bool Shake::initWithDuration(float seconds, float strengthX, float strengthY, float jittersPerSecond) {
    setDuration(seconds);
    strength = {std::abs(strengthX), strengthY};
    frequency = jittersPerSecond;
    // Converts jitters a second into a share of progress: 10 a second over 2 seconds gives 1 / 2 /
    // 10 = 0.05. Zero means no limit, and also avoids dividing by zero.
    interval = frequency > 0 && getDuration() > 0 ? 1 / getDuration() / frequency : 0;
    return true;
}

void Shake::startWithTarget(tessel::Node* node) {
    IntervalAction::startWithTarget(node);
    // Taken at every start, so a repeated run shakes about the node's current place.
    start = node->getPosition();
    sinceJitter = 0;
    lastProgress = 0;
}

void Shake::update(float progress) {
    sinceJitter += progress - lastProgress;
    lastProgress = progress;
    if (sinceJitter != 0 && interval > 0) {
        if (sinceJitter < interval) {
            return;
        }
        // Subtracting instead of resetting carries the excess over, which keeps the average rate:
        // 0.07 at an interval of 0.05 leaves 0.02.
        sinceJitter -= interval;
    }
    const float x = tessel::Random::signedUnit() * strength.x;
    const float y = tessel::Random::signedUnit() * std::abs(strength.y);
    target->setPosition(start + tessel::Vec2{x, y});
}

void Shake::stop() {
    // There may be no target if the action never started.
    if (target) {
        target->setPosition(start);
    }
    IntervalAction::stop();
}
