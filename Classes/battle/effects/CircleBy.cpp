/*
 * Turns a node about a fixed centre. The start of the action records the node's bearing from the
 * centre, and updates place the node from that bearing and the progress alone.
 */
#include "battle/effects/CircleBy.h"

#include "tessel/scene/Node.h"

#include <cmath>

namespace qor {

CircleBy* CircleBy::create(float seconds, tessel::Vec2 centre, float radius, int degrees) {
    return tessel::autoreleased(new CircleBy(seconds, centre, radius, degrees));
}

CircleBy::CircleBy(float seconds, tessel::Vec2 centre, float radius, int degrees)
    : IntervalAction(seconds), centre(centre), radius(radius), sweep(tessel::toRadians(static_cast<float>(degrees))) {}

void CircleBy::startWithTarget(tessel::Node* node) {
    IntervalAction::startWithTarget(node);
    const tessel::Vec2 offset = node->getPosition() - centre;
    startAngle = std::atan2(offset.y, offset.x);
}

void CircleBy::update(float progress) {
    const float angle = startAngle + sweep * progress;
    // The radius is the given one, not the node's distance: a node that stands 50 away jumps to 80
    // at the first update when the radius is 80.
    target->setPosition(centre + radius * tessel::Vec2{std::cos(angle), std::sin(angle)});
}

} // namespace qor
