/*
 * Fixes a stride when it starts and then adds it to the node's current position, which keeps what
 * other moves contribute.
 */
#include "battle/effects/DynamicMoveTo.h"

#include "tessel/scene/Node.h"

#include <algorithm>

namespace qor {

DynamicMoveTo* DynamicMoveTo::create(int frames, const tessel::Vec2& destination) {
    return tessel::autoreleased(new DynamicMoveTo(frames, destination));
}

void DynamicMoveTo::startWithTarget(tessel::Node* node) {
    FrameBasedAction::startWithTarget(node);
    // A way of 100 in 10 frames gives a stride of 10. The minimum of 1 avoids a division by zero.
    stride = (destination - node->getPosition()) / static_cast<float>(std::max(totalFrames, 1));
}

void DynamicMoveTo::update(float /*progress*/) {
    target->setPosition(target->getPosition() + stride);
}

} // namespace qor
