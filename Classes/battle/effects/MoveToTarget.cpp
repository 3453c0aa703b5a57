/*
 * Closes the same share of the remaining distance as of the remaining time.
 */
#include "battle/effects/MoveToTarget.h"

namespace qor {

MoveToTarget* MoveToTarget::create(float seconds, tessel::Node* chased) {
    return tessel::autoreleased(new MoveToTarget(seconds, chased));
}

void MoveToTarget::startWithTarget(tessel::Node* node) {
    IntervalAction::startWithTarget(node);
    lastProgress = 0;
}

void MoveToTarget::update(float progress) {
    // Going from progress 0.5 to 0.75 covers half of what is left, and reaching 1 covers it all.
    // Once at 1, the test avoids a division by zero.
    const float share = lastProgress == 1 ? 1 : (progress - lastProgress) / (1 - lastProgress);
    target->setPosition(glm::mix(target->getPosition(), chased->getPosition(), share));
    lastProgress = progress;
}

} // namespace qor
