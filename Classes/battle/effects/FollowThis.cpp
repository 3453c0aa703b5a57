/*
 * Moves its node to the followed node's world position plus an offset at each tick.
 */
#include "battle/effects/FollowThis.h"

namespace qor {

FollowThis* FollowThis::create(tessel::Node* followed, const tessel::Vec2& offset) {
    return tessel::autoreleased(new FollowThis(followed, offset));
}

void FollowThis::step(float /*seconds*/) {
    // The held reference keeps the followed node alive, so its parent can still be asked for after
    // its removal.
    if (isDone())
        target->removeFromParent();
    else
        target->setPosition(followed->convertToWorldSpace({0, 0}) + offset);
}

} // namespace qor
