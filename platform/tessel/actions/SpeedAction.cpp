/*
 * Wraps another action and hands its start, steps and stop on to it, scaling only the time, so the
 * inner action decides when both are done.
 */
#include "tessel/actions/SpeedAction.h"

namespace tessel {

SpeedAction* SpeedAction::create(Action* inner, float speed) {
    return inner ? autoreleased(new SpeedAction(inner, speed)) : nullptr;
}

SpeedAction* SpeedAction::clone() const {
    return create(inner->clone(), speed);
}

void SpeedAction::startWithTarget(Node* node) {
    Action::startWithTarget(node);
    inner->startWithTarget(node);
}

void SpeedAction::step(float seconds) {
    // At speed 2, a step of 0.1 s moves the inner action by 0.2 s.
    inner->step(seconds * speed);
}

bool SpeedAction::isDone() const {
    return inner->isDone();
}

void SpeedAction::stop() {
    inner->stop();
    Action::stop();
}

} // namespace tessel
