/*
 * Scrolls two sprites of equal width side by side. The start places the copy one width to the
 * right of the target; each step then moves both and sends whichever has left the screen round to
 * the far side of the other.
 */
#include "battle/effects/RollAction.h"

namespace qor {

RollAction* RollAction::create(float speed) {
    return tessel::autoreleased(new RollAction(speed));
}

void RollAction::startWithTarget(tessel::Node* node) {
    Action::startWithTarget(node);
    auto* sprite = dynamic_cast<tessel::Sprite*>(node);
    if (!sprite || !sprite->getParent())
        return;
    copy = tessel::Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
    if (!copy)
        return;
    copy->setPosition(sprite->getPosition() + tessel::Vec2{sprite->getContentSize().width, 0});
    sprite->getParent()->addChild(copy);
}

void RollAction::step(float /*seconds*/) {
    // The elapsed time is ignored, so the pace follows the number of steps.
    target->setPositionX(target->getPosition().x - speed);
    if (!copy)
        return;
    copy->setPositionX(copy->getPosition().x - speed);
    // Both sprites have moved by now, so wrapping measures from up-to-date positions and leaves no
    // gap.
    wrap(*target, *copy);
    wrap(*copy, *target);
}

// The limits suit a sprite placed by its centre. With width 640 and speed 4, a target that starts
// at 320 reaches -320 after 160 steps; the copy is then at 320, so the target jumps to 960. At
// zero or negative speed, a sprite at 960 or beyond goes to the left of the other.
void RollAction::wrap(tessel::Node& sprite, const tessel::Node& other) const {
    const float width = sprite.getContentSize().width;
    const float x = sprite.getPosition().x;
    if (speed > 0 && x + width <= width / 2)
        sprite.setPositionX(other.getPosition().x + width);
    else if (speed <= 0 && x - width / 2 >= width)
        sprite.setPositionX(other.getPosition().x - width);
}

} // namespace qor
