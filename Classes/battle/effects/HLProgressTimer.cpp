/*
 * Puts a sprite into a clipping layout and changes the layout's width to show a percentage. The
 * layout's left edge stays in place, so the picture is cut from the right and does not shift.
 */
#include "battle/effects/HLProgressTimer.h"

#include "qorCore/component/base/CreateSimpleT.h"
#include "tessel/scene/Sprite.h"
#include "tessel/widgets/Layout.h"

namespace qor {

constexpr tessel::Size MARGIN{2, 2};

HLProgressTimer* HLProgressTimer::create(tessel::Sprite* sprite) {
    auto* timer = new HLProgressTimer;
    return cc::autoreleaseIf(timer, timer->initWithSprite(sprite));
}

bool HLProgressTimer::initWithSprite(tessel::Sprite* sprite) {
    if (!sprite)
        return false;
    size = sprite->getContentSize() + MARGIN;
    const tessel::Vec2 centre = size.toVec2() / 2.0f;

    view = tessel::Layout::create();
    view->setClippingEnabled(true);
    view->setContentSize(size);
    view->setAnchorPoint({0, 0});
    // The corner anchor and this shift centre the full bar on the node.
    view->setPosition(-centre);
    sprite->setPosition(centre);
    view->addChild(sprite);
    addChild(view);
    return true;
}

void HLProgressTimer::setPercentage(float value) {
    percentage = value;
    // A sprite 98 wide makes a full width of 100, so 25 percent leaves 25 units visible.
    if (view)
        view->setContentSize({value / 100 * size.width, size.height});
}

} // namespace qor
