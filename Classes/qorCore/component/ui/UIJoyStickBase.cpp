/*
 * Turns one finger on a round pad into a clamped point, from which angle, direction and strength
 * are worked out on demand. Touch events move that point through press, follow and letGo, while a
 * scheduled tick draws it and repeats the touching callback. The id of the tracked touch is what
 * marks the stick as held, so other fingers are ignored until it is cleared. The circle has to be
 * set up before anything is placed at its centre.
 */
#include "qorCore/component/ui/UIJoyStickBase.h"

#include "qorCore/component/scene/ControlManager.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/UIControlFields.h"
#include "tessel/events/EventDispatcher.h"

namespace cc {
namespace {

using tessel::Event;
using tessel::Touch;
using tessel::Vec2;

enum Field { ENTER_ACTION = 1, CONTROL_ID = 3 };

constexpr const char* TICK_KEY = "tick";
/// So that a point on the circle, once rounded, still has the full strength.
constexpr float STRENGTH_TOLERANCE = 0.001f;

} // namespace

UIJoyStickBase::UIJoyStickBase(TouchMode mode, float tickSeconds, DoubleTapLimits limits)
    : touchMode(mode), tickSeconds(tickSeconds),
      doubleTapLimit(mode == TouchMode::Multi ? limits.multi : limits.single) {
    // Only registers the listener and the tick: showState is pure virtual and must not run before
    // the derived object exists.
    Active();
}

void UIJoyStickBase::initFromLayout(const std::string& form, const std::string& element) {
    initFromBlock(form, element);
    initCircle();
}

void UIJoyStickBase::initCircle() {
    // A layout width of 200 gives radius 100, centre (100, 100) and a 200 by 200 content square.
    // The target comes after the radius because getCentre is computed from it.
    radius = layoutRect.size.width / 2;
    target = getCentre();
    setAnchorPoint({0.5f, 0.5f});
    setAnchorType(UIAnchorType::BottomLeft);
    setContentSize({2 * radius, 2 * radius});
}

void UIJoyStickBase::readCommonFields(const UIControlFields& fields) {
    readActionIds(fields, ENTER_ACTION);
    reportToControlManager(fields.number(CONTROL_ID));
}

void UIJoyStickBase::reportToControlManager(int controlId) {
    using State = ControlManager::ControlState;
    if (controlId < 0) {
        return;
    }
    const auto report = [this, controlId](State state) {
        ControlManager::getInstance().setJoyState(controlId, state, true, std::trunc(getDegree()),
                                                  static_cast<float>(getStrength()));
    };
    setTouchDoubleCallback([report](UIBase*) { report(State::DoubleTapped); });
    // Held is sent along with Pressed so that the manager need not wait for the next tick to see
    // it.
    setTouchEnterCallback([report](UIBase*) {
        report(State::Pressed);
        report(State::Held);
    });
    setTouchingCallback([report](UIBase*) { report(State::Held); });
    // The closing Held carries zeros, while Released reads the target as it is now: the last
    // finger position in multi-touch mode, the centre in single mode.
    setTouchEndCallback([report, controlId](UIBase*) {
        ControlManager::getInstance().setJoyState(controlId, State::Held, false, 0, 0);
        report(State::Released);
    });
}

tessel::Node* UIJoyStickBase::addAtCentre(tessel::Node* node) {
    if (node) {
        node->setPosition(getCentre());
        addChild(node);
    }
    return node;
}

void UIJoyStickBase::Active() {
    if (listener) {
        return;
    }
    doubleTap = {};
    listener = touchMode == TouchMode::Multi ? createAllTouchesListener() : createOneTouchListener();
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    schedule([this](float seconds) { update(seconds); }, tickSeconds, TICK_KEY);
}

void UIJoyStickBase::InActive() {
    getEventDispatcher()->removeEventListener(listener);
    listener.reset();
    unschedule(TICK_KEY);
    recentre();
}

tessel::EventListener* UIJoyStickBase::createOneTouchListener() {
    auto* oneTouch = tessel::TouchListener::create();
    oneTouch->setSwallowTouches(true);
    oneTouch->onTouchBegan = [this](Touch* touch, Event*) { return press(*touch); };
    oneTouch->onTouchMoved = [this](Touch* touch, Event*) { follow(*touch); };
    oneTouch->onTouchEnded = oneTouch->onTouchCancelled = [this](Touch* touch, Event*) { letGo(*touch); };
    return oneTouch;
}

tessel::EventListener* UIJoyStickBase::createAllTouchesListener() {
    const auto forEach = [this](auto handle) {
        return [this, handle](const std::vector<Touch*>& touches, Event*) {
            for (const Touch* touch : touches) {
                (this->*handle)(*touch);
            }
        };
    };
    auto* allTouches = tessel::MultiTouchListener::create();
    allTouches->onTouchesBegan = forEach(&UIJoyStickBase::press);
    allTouches->onTouchesMoved = forEach(&UIJoyStickBase::follow);
    allTouches->onTouchesEnded = allTouches->onTouchesCancelled = forEach(&UIJoyStickBase::letGo);
    return allTouches;
}

bool UIJoyStickBase::press(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.getLocation());
    const bool multi = touchMode == TouchMode::Multi;
    // Multi-touch mode accepts the whole square, single mode only the circle. With radius 100, a
    // press at (10, 10) is about 127 from the centre, so only multi-touch mode takes it.
    const bool inside = multi ? tessel::Rect({0, 0}, getContentSize()).containsPoint(point)
                              : glm::distance(point, getCentre()) <= radius;
    if (isHeld() || !inside || (multi && !mayBePressed())) {
        return false;
    }
    if (multi) {
        setVisible(true);
    }
    // The id comes first, since follow ignores a touch with another id; the target is then set
    // before the callbacks read angle and strength.
    trackedTouchId = touch.getId();
    follow(touch);
    fire(touchEnterCallback);
    if (touchDoubleCallback && doubleTap.press(doubleTapLimit)) {
        fire(touchDoubleCallback);
    }
    return true;
}

void UIJoyStickBase::follow(const Touch& touch) {
    if (touch.getId() != trackedTouchId) {
        return;
    }
    // getDirection reads the target, so the raw point is stored before it is pulled back to the
    // edge. With radius 100, a finger at (400, 100) ends at (200, 100).
    target = convertToNodeSpace(touch.getLocation());
    if (glm::distance(target, getCentre()) > radius) {
        target = getCentre() + getDirection() * radius;
    }
}

void UIJoyStickBase::letGo(const Touch& touch) {
    if (touch.getId() != trackedTouchId) {
        return;
    }
    // Only in multi-touch mode does the callback still see where the finger left.
    if (touchMode != TouchMode::Multi) {
        recentre();
    }
    fire(touchEndCallback);
    recentre();
}

void UIJoyStickBase::recentre() {
    trackedTouchId.reset();
    target = getCentre();
}

void UIJoyStickBase::update(float) {
    doubleTap.tick();
    showState();
    if (isHeld()) {
        fire(touchingCallback);
    }
}

float UIJoyStickBase::getDegree() const {
    return Tools::getPointsDegree(target, getCentre());
}

Vec2 UIJoyStickBase::getDirection() const {
    // Normalising a zero vector would divide by its zero length.
    return target == getCentre() ? Vec2(0, 0) : glm::normalize(target - getCentre());
}

int UIJoyStickBase::getStrength() const {
    if (radius <= 0) {
        return 0;
    }
    // Half way out with radius 100 gives 100 * 2500 / 10000 = 25, and the edge gives 100.
    const Vec2 offset = target - getCentre();
    return static_cast<int>(100 * glm::dot(offset, offset) / (radius * radius) + STRENGTH_TOLERANCE);
}

} // namespace cc
