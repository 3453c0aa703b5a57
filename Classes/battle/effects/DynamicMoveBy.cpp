/*
 * Adds a fixed step to the node's current position at each update, for a number of frames or
 * without end. Progress is ignored, so 10 frames of 3 units, which update 11 times, move the node
 * by 33.
 */
#include "battle/effects/DynamicMoveBy.h"

#include "tessel/scene/Node.h"

namespace qor {

DynamicMoveBy* DynamicMoveBy::create(int frames, const tessel::Vec2& delta) {
    auto* action = tessel::autoreleased(new DynamicMoveBy);
    action->initWithSpeed(frames, delta);
    return action;
}

bool DynamicMoveBy::initWithSpeed(int frames, const tessel::Vec2& value) {
    delta = value;
    return initWithDuration(frames);
}

void DynamicMoveBy::step(float seconds) {
    if (totalFrames == FOREVER)
        update(0);
    else
        FrameBasedAction::step(seconds);
}

void DynamicMoveBy::update(float /*progress*/) {
    target->setPosition(target->getPosition() + delta);
}

bool DynamicMoveBy::isDone() const {
    // Without the first test an endless move would be done at once, since 0 elapsed frames exceed
    // -1.
    return totalFrames != FOREVER && FrameBasedAction::isDone();
}

} // namespace qor
