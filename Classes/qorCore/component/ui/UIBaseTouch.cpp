/*
 * Holds the touch callbacks of an element and the tests and listeners that controls build on. A
 * control either registers its own listener through listenForTouches or takes the ready-made one
 * from catchTouches, and both report through fire. Switching touches off leaves that listener in
 * place and puts a transparent, swallowing layer on top, whose presence is also the record of the
 * disabled state.
 */
#include "qorCore/component/ui/UIBase.h"

#include "qorCore/component/ui/UIManager.h"
#include "tessel/events/EventDispatcher.h"
#include "tessel/scene/ColorLayer.h"
#include "tessel/widgets/Widget.h"

#include <cmath>

namespace cc {
namespace {

constexpr int TOUCH_HIDE_Z_ORDER = 100'000;
/// A control that has moved this far under the finger was scrolled, not tapped.
constexpr float SCROLL_DISTANCE = 20;

} // namespace

void UIBase::setTouchEnterCallback(TouchCallback callback) {
    touchEnterCallback = std::move(callback);
}

void UIBase::setTouchingCallback(TouchCallback callback) {
    touchingCallback = std::move(callback);
}

void UIBase::setTouchEndCallback(TouchCallback callback) {
    touchEndCallback = std::move(callback);
}

void UIBase::setTouchDoubleCallback(TouchCallback callback) {
    touchDoubleCallback = std::move(callback);
}

void UIBase::setTouchCancelCallback(TouchCallback callback) {
    touchCancelCallback = std::move(callback);
}

void UIBase::setTouchAndHoldCallback(TouchCallback callback, float seconds) {
    touchAndHoldCallback = std::move(callback);
    holdTime = seconds;
}

// Takes the callback by value so that it may replace or clear the stored one while it runs without
// destroying the function being executed.
void UIBase::fire(TouchCallback callback) {
    if (callback) {
        tessel::keepUntilFrameEnd(this);
        callback(this);
    }
}

void UIBase::setSwallowTouches(bool swallow) {
    // Without a registered listener there is nothing to change, so a call made before
    // listenForTouches has no effect.
    if (touchListener) {
        touchListener->setSwallowTouches(swallow);
    }
}

bool UIBase::isSwallowTouches() const {
    return touchListener && touchListener->isSwallowTouches();
}

void UIBase::setEnableUserTouch(bool enable) {
    userTouchEnabled = enable;
}

bool UIBase::getEnableUserTouch() const {
    return userTouchEnabled;
}

void UIBase::setTouchEnable(bool enable) {
    if (enable) {
        releaseTouchHideLayer();
        return;
    }
    // Disabling twice keeps the one layer, so calls are not counted and a single enable undoes
    // them.
    if (touchHideLayer) {
        return;
    }
    touchHideLayer =
        tessel::ColorLayer::create(tessel::Color4B::CLEAR, getContentSize().width, getContentSize().height);
    addChild(touchHideLayer, TOUCH_HIDE_Z_ORDER);
    auto* blocker = tessel::TouchListener::create();
    blocker->setSwallowTouches(true);
    // Claims each touch it is given without testing the position, and stops the event from going
    // on to later listeners.
    blocker->onTouchBegan = [](tessel::Touch*, tessel::Event* event) {
        event->stopPropagation();
        return true;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(blocker, touchHideLayer);
}

bool UIBase::isTouchEnable() const {
    return !touchHideLayer;
}

void UIBase::releaseTouchHideLayer() {
    if (touchHideLayer) {
        // The layer is taken out when the posted call runs and not within this one, which may
        // itself come from a touch callback.
        post([layer = std::move(touchHideLayer)] { layer->removeFromParent(); });
    }
}

// Only the origin goes through the node transform. The size is not scaled, so a button shrunk to
// 0.7 as feedback keeps the full size of its touch area.
tessel::Rect UIBase::getTouchRectInWorldTransform() const {
    return {getWorldOrigin() + touchRect.origin, touchRect.size};
}

void UIBase::listenForTouches(tessel::TouchListener* listener, bool swallow) {
    touchListener = listener;
    listener->setSwallowTouches(swallow);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// Other modes register no listener. isReady is asked at the start of each touch and must not be
// empty, as calling an empty std::function throws.
void UIBase::catchTouches(CatchMode mode, int outsideActionId, std::function<bool()> isReady) {
    if (mode != CatchMode::Inside && mode != CatchMode::Anywhere) {
        return;
    }
    const bool anywhere = mode == CatchMode::Anywhere;
    const auto isInside = [this](const tessel::Touch* touch) {
        return touchRect.containsPoint(convertToNodeSpace(touch->getLocation()));
    };
    auto* listener = tessel::TouchListener::create();
    listener->onTouchBegan = [=, this](tessel::Touch* touch, tessel::Event*) {
        // Inside mode also refuses an element that is fully transparent, while Anywhere mode looks
        // at neither opacity nor position.
        const bool claimed = isReady() && (anywhere || (getOpacity() != 0 && isInside(touch)));
        if (claimed) {
            fire(touchEnterCallback);
        }
        return claimed;
    };
    // In Inside mode a release outside reports nothing. In Anywhere mode it fires the end callback
    // and then runs the outside action as well.
    listener->onTouchEnded = [=, this](tessel::Touch* touch, tessel::Event*) {
        const bool inside = isInside(touch);
        if (anywhere || inside) {
            fire(touchEndCallback);
        }
        if (anywhere && !inside) {
            runEditorAction(outsideActionId);
        }
    };
    listenForTouches(listener, true);
}

bool UIBase::isInAllowedTouchGroup() const {
    // All of the element's bits must be allowed. A mask of 6 passes when the manager allows 7 but
    // not when it allows 4, and a mask of 0 passes in any case.
    return (UIManager::getInstance().getTouchGroupMask() & touchGroupMask) == touchGroupMask;
}

bool UIBase::acceptsTouches() const {
    return isVisibleInTree() && getEnableUserTouch() && isInAllowedTouchGroup();
}

bool UIBase::isHitBy(const tessel::Vec2& location) const {
    return getTouchRectInWorldTransform().containsPoint(location) && !tessel::Widget::isClippedAway(*this, location);
}

bool UIBase::isTap(const tessel::Vec2& pressOrigin, const tessel::Vec2& location) const {
    // Measures how far the element has moved since the press, not the finger, so pressOrigin must
    // be a getWorldOrigin value taken at the press. Each axis counts alone: 19 on both is still a
    // tap, 20 on one is not.
    const tessel::Vec2 moved = glm::abs(getWorldOrigin() - pressOrigin);
    const bool scrolled = moved.x >= SCROLL_DISTANCE || moved.y >= SCROLL_DISTANCE;
    return getTouchRectInWorldTransform().containsPoint(location) &&
           (!scrolled || UIManager::getInstance().isIgnoreScrollCheck());
}

} // namespace cc
