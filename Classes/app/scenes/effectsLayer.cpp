/*
 * Lays one colour layer high above its other children; the touch listener bound to it moves a
 * single ripple animation to the touched place and plays it there.
 */
#include "app/scenes/effectsLayer.h"

#include "qorCore/component/animation/Spine.h"
#include "tessel/events/EventDispatcher.h"
#include "tessel/scene/ColorLayer.h"

namespace {

constexpr int SURFACE_Z = 1'000'000;
constexpr int RIPPLE_Z = 5;

} // namespace

void effectsLayer::creatEffcetLayer() {
    surface = tessel::ColorLayer::create();
    surface->setAnchorPoint({0, 0});
    addChild(surface, SURFACE_Z);

    // The listener goes with the surface, and so with this layer.
    auto* listener = tessel::TouchListener::create();
    listener->onTouchBegan = [this](tessel::Touch* touch, tessel::Event*) {
        showRipple(touch->getLocation());
        return true;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, surface);
}

void effectsLayer::showRipple(tessel::Vec2 place) {
    // Later touches reuse this ripple: one that comes while it still plays moves it and starts the
    // animation again. When it cannot be created the pointer stays null, so the next touch tries
    // again.
    if (!ripple) {
        ripple = cc::Spine::create("dianji");
        if (!ripple)
            return;
        surface->addChild(ripple, RIPPLE_Z);
    }
    ripple->setVisible(true);
    ripple->setPosition(place);
    ripple->setAnimation(0, "7", false);
    ripple->setCompleteListener([this](const auto&) { ripple->setVisible(false); });
}
