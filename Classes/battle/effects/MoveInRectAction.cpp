/*
 * Adds a velocity at each tick, holds the node within the rectangle and mirrors the angle where it
 * touches a side.
 */
#include "battle/effects/MoveInRectAction.h"

#include "data/util/Tools.h"
#include "tessel/scene/Node.h"

namespace qor {

MoveInRectAction* MoveInRectAction::create(int angle, int speed, const tessel::Rect& rect) {
    return tessel::autoreleased(new MoveInRectAction(angle, speed, rect));
}

MoveInRectAction::MoveInRectAction(int angle, int speed, const tessel::Rect& rect) : speed(speed) {
    const tessel::Vec2 farCorner = rect.origin + tessel::Vec2{rect.size.width, rect.size.height};
    // Sorting the corners allows negative sizes, as the clamp needs low below high: origin 100
    // with width -40 spans 60 to 100.
    low = glm::min(rect.origin, farCorner);
    high = glm::max(rect.origin, farCorner);
    turnTo(angle);
}

void MoveInRectAction::update(float /*progress*/) {
    const tessel::Vec2 next = glm::clamp(target->getPosition() + velocity, low, high);
    target->setPosition(next);
    // Clamping yields the limit itself, so exact comparison works. An angle of 30 becomes 150 at a
    // left or right side and 330 at the others.
    if (next.x == low.x || next.x == high.x)
        turnTo(180 - angle);
    else if (next.y == low.y || next.y == high.y)
        turnTo(360 - angle);
}

void MoveInRectAction::turnTo(int degrees) {
    angle = degrees;
    velocity = Tools::angleSpeed2CoorSpeed(angle, speed);
}

} // namespace qor
