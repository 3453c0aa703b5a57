/*
 * Sets the node to its start plus a share of the whole way, so shifts by other moves are
 * overwritten at the next update.
 */
#include "battle/effects/FBMoveTo.h"

#include "tessel/scene/Node.h"

namespace qor {

FBMoveTo* FBMoveTo::create(int frames, const tessel::Vec2& destination) {
    return tessel::autoreleased(new FBMoveTo(frames, destination));
}

void FBMoveTo::startWithTarget(tessel::Node* node) {
    FrameBasedAction::startWithTarget(node);
    start = node->getPosition();
    // From 20 to 100 the delta is 80, and progress 0.5 gives 60.
    delta = destination - start;
}

void FBMoveTo::update(float progress) {
    target->setPosition(start + delta * progress);
}

} // namespace qor
