/*
 * Turns touches into presses, clicks, cancels and holds, each with visible feedback. A
 * single-touch button judges a release with isTap, while a multi-touch one remembers the id of the
 * finger that pressed it and ignores the rest. Both set the same pressed flag, which a repeating
 * tick reads to drive the while-held and hold callbacks. Visible release feedback depends on that
 * flag too, so it has to be shown before the flag is cleared.
 */
#include "qorCore/component/ui/UIButton.h"

#include "qorCore/component/ui/UIControlFields.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/actions/Actions.h"
#include "tessel/events/EventDispatcher.h"

namespace cc {
namespace {

using tessel::Event;
using tessel::Touch;

// Indexes into the control's fields, so the order must match the data. They start at 3 because
// UIBase::readAnchorAndActionIds takes 0 to 2.
enum Field {
    PRESS_ACTION = 3,
    RELEASE_ACTION,
    TOUCH_MODE,
    CONTROL_ID,
    CLICK_ACTION,
    SWALLOWS,
    PRESSED_ANIMATION_MODE,
    LOCALISED,
};

constexpr float TICK_SECONDS = 0.05f;
// Counted in ticks: 4 of 0.05 s make about 0.2 s, so a change to TICK_SECONDS changes this time
// too.
constexpr int DOUBLE_TAP_TICKS = 4;
constexpr float FEEDBACK_SECONDS = 0.05f;
constexpr float PRESSED_SCALE = 0.7f;
constexpr int CLICK_ACTION_TAG = 104;
/// So that the rounding in a sum of ticks does not cost one more.
constexpr float HOLD_TOLERANCE = 0.001f;

} // namespace

UIButton::UIButton(const std::string& form, const std::string& element, const UISourceControlData& data,
                   bool readLocalised) {
    const UIControlFields fields(data);
    // Set ahead of initWith so that it already holds its value while the box is being set up.
    localisedImages = readLocalised && fields.isOn(LOCALISED);
    initWith(form, element, data, false);
    pressActionId = fields.number(PRESS_ACTION);
    releaseActionId = fields.number(RELEASE_ACTION);
    clickActionId = fields.number(CLICK_ACTION);
    pressedAnimationMode = fields.choice<PressedAnimationMode>(PRESSED_ANIMATION_MODE);
    listen(fields.choice<TouchMode>(TOUCH_MODE), fields.isOn(SWALLOWS));
    // A negative number means no control id. With one, ticking starts at once, because Held is
    // reported from update even if no callback is ever set.
    if (fields.number(CONTROL_ID) >= 0) {
        controlId = fields.number(CONTROL_ID);
        startTicking();
    }
}

// With no control data the action ids stay at NO_ACTION and the animation mode at None, so
// feedback is the change of scale.
UIButton::UIButton(const std::string& form, const std::string& element, TouchMode mode) {
    initWith(form, element);
    listen(mode, true);
}

// The swallow choice reaches only the single-touch listener.
void UIButton::listen(TouchMode mode, bool swallow) {
    multiTouch = mode == TouchMode::Multi;
    if (multiTouch) {
        listenForAllTouches();
        return;
    }
    auto* listener = tessel::TouchListener::create();
    // Binding a pointer to a virtual method still calls the override of a derived class.
    listener->onTouchBegan = std::bind_front(&UIButton::onTouchBegan, this);
    listener->onTouchMoved = std::bind_front(&UIButton::onTouchMoved, this);
    listener->onTouchEnded = std::bind_front(&UIButton::onTouchEnded, this);
    listener->onTouchCancelled = std::bind_front(&UIButton::onTouchCancel, this);
    listenForTouches(listener, swallow);
}

void UIButton::listenForAllTouches() {
    auto* listener = tessel::MultiTouchListener::create();
    listener->onTouchesBegan = std::bind_front(&UIButton::onTouchesBegan, this);
    listener->onTouchesMoved = std::bind_front(&UIButton::onTouchesMoved, this);
    listener->onTouchesEnded = std::bind_front(&UIButton::onTouchesEnded, this);
    listener->onTouchesCancelled = std::bind_front(&UIButton::onTouchesCancelled, this);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void UIButton::report(ControlManager::ControlState state, bool on) const {
    if (controlId && reportsToControlManager) {
        ControlManager::getInstance().setButtonState(*controlId, state, on);
    }
}

void UIButton::firePressed() {
    report(ControlManager::ControlState::Pressed, true);
    fire(touchEnterCallback);
}

void UIButton::fireReleased(const TouchCallback& callback) {
    // The states change before the callback runs, so a callback that asks the control manager
    // finds the button already released.
    report(ControlManager::ControlState::Held, false);
    report(ControlManager::ControlState::Released, true);
    fire(callback);
}

void UIButton::setTouchingCallback(TouchCallback callback) {
    UIBase::setTouchingCallback(std::move(callback));
    startTicking();
}

void UIButton::setTouchDoubleCallback(TouchCallback callback) {
    UIBase::setTouchDoubleCallback(std::move(callback));
    startTicking();
}

void UIButton::setTouchAndHoldCallback(TouchCallback callback, float seconds) {
    UIBase::setTouchAndHoldCallback(std::move(callback), seconds);
    startTicking();
}

void UIButton::startTicking() {
    // Several setters and the constructor can ask for ticks. The exchange lets only the first one
    // schedule, so update does not run twice per tick.
    if (!std::exchange(ticking, true)) {
        schedule([this](float seconds) { update(seconds); }, TICK_SECONDS, "tick");
    }
}

void UIButton::update(float seconds) {
    // Runs whether or not the button is down, since the time between two taps passes mostly while
    // it is up.
    doubleTap.tick();
    if (!pressed) {
        holdFired = false;
        heldTime = 0;
        return;
    }
    report(ControlManager::ControlState::Held, true);
    fire(touchingCallback);
    if (touchAndHoldCallback) {
        heldTime += seconds;
        // Fires once per press. A hold time of 0.5 s is reached on the tenth tick, and from then
        // on holdFired blocks it. The time is compared first, so the flag is not set too early.
        if (heldTime + HOLD_TOLERANCE >= holdTime && !std::exchange(holdFired, true)) {
            fire(touchAndHoldCallback);
        }
    }
}

void UIButton::setTouchEnable(bool enable) {
    if (multiTouch) {
        multiTouchEnabled = enable;
    } else {
        UIBase::setTouchEnable(enable);
    }
}

// An editor action comes first, then the change of scale, and the animation only in Once or Repeat
// mode. With no action and mode None, a press shrinks the button to 0.7 within 0.05 s and the
// release brings it back to 1.
void UIButton::showFeedback(int actionId, const AnimationID& animation, float scale) {
    // This also stops a running click action, so feedback must be shown before such an action
    // starts.
    stopAllActions();
    if (actionId >= 0) {
        runEditorAction(actionId);
    } else if (pressedAnimationMode != PressedAnimationMode::Once &&
               pressedAnimationMode != PressedAnimationMode::Repeat) {
        runAction(tessel::actions::scaleTo(FEEDBACK_SECONDS, scale));
    } else if (getAniPlayer()) {
        setAnimationID(animation);
    }
}

void UIButton::showPressed() {
    AnimationID animation = getAnimationIdByEditorAniId(EditorAniID::Second);
    animation.playState = pressedAnimationMode == PressedAnimationMode::Once ? AniPlayState::Once : AniPlayState::Loop;
    showFeedback(pressActionId, animation, PRESSED_SCALE);
}

// Does nothing unless pressed is still set, so callers clear the flag afterwards. A button that
// has already given up does not repeat its release feedback.
void UIButton::showReleased() {
    if (pressed) {
        showFeedback(releaseActionId, getAnimationIdByEditorAniId(EditorAniID::First), 1);
    }
}

void UIButton::detectDoubleTap() {
    // The detector is fed only when a callback or a control id can use the result.
    if ((touchDoubleCallback || controlId) && doubleTap.press(DOUBLE_TAP_TICKS)) {
        report(ControlManager::ControlState::DoubleTapped, true);
        fire(touchDoubleCallback);
    }
}

void UIButton::giveUp() {
    showReleased();
    pressed = false;
    trackedTouchId.reset();
    // Comes last, so the cancel callback finds the button up and no finger tracked.
    fireReleased(touchCancelCallback);
}

bool UIButton::onTouchBegan(Touch* touch, Event*) {
    // Running enter or out actions refuse the press because its feedback would stop them midway
    // and leave the element where it was. Returning false also means no move or end follows for
    // this touch.
    if (!acceptsTouches() || touch->getId() != 0 || UIManager::getInstance().getTouchLockCounter() > 0 ||
        isRunningEnterOrOutAction() || isClickPending() || !isHitBy(touch->getLocation())) {
        return false;
    }
    pressed = true;
    // isTap compares this with the origin at release to tell a tap from a scroll.
    pressOrigin = getWorldOrigin();
    firePressed();
    showPressed();
    detectDoubleTap();
    return true;
}

void UIButton::onTouchMoved(Touch* touch, Event*) {
    if (!getTouchRectInWorldTransform().containsPoint(touch->getLocation())) {
        giveUp();
    }
}

void UIButton::onTouchEnded(Touch* touch, Event*) {
    if (!isTap(pressOrigin, touch->getLocation())) {
        giveUp();
        return;
    }
    // Before the click action below, because the feedback stops all actions and would end it at
    // once.
    showReleased();
    UIManager& manager = UIManager::getInstance();
    // A finger that slid out has cleared pressed through giveUp, so coming back inside does not
    // click. The lock is read again because it may have been taken since the press began.
    if (pressed && manager.getTouchLockCounter() <= 0) {
        fireReleased(touchEndCallback);
        runEditorAction(clickActionId, CLICK_ACTION_TAG);
        manager.setTouchLockCounter(0);
    }
    pressed = false;
}

bool UIButton::isClickPending() const {
    return getActionByTag(CLICK_ACTION_TAG) != nullptr;
}

void UIButton::onTouchCancel(Touch*, Event*) {
    giveUp();
}

// Leaves out the touch group, which is tested only when a press begins, so a change of the allowed
// groups does not cut off a press under way.
bool UIButton::followsTouches() const {
    return isVisibleInTree() && getEnableUserTouch() && multiTouchEnabled;
}

Touch* UIButton::findTracked(const std::vector<Touch*>& touches) const {
    // An empty trackedTouchId equals no id, so with no finger tracked the result is null.
    const auto tracked =
        std::ranges::find_if(touches, [this](Touch* touch) { return touch->getId() == trackedTouchId; });
    return tracked == touches.end() ? nullptr : *tracked;
}

void UIButton::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
    const auto hit = std::ranges::find_if(touches, [this](Touch* touch) { return isHitBy(touch->getLocation()); });
    // While one finger is tracked, further fingers are ignored, even those that land on the
    // button.
    if (trackedTouchId || hit == touches.end() || !followsTouches() || !isInAllowedTouchGroup()) {
        return;
    }
    trackedTouchId = (*hit)->getId();
    pressed = true;
    showPressed();
    firePressed();
    detectDoubleTap();
}

void UIButton::onTouchesMoved(const std::vector<Touch*>& touches, Event* event) {
    if (Touch* touch = findTracked(touches); touch && followsTouches()) {
        // The qualified name calls this class's version directly and skips any override. When the
        // finger has left, giveUp drops the tracked id, so its later moves are ignored.
        UIButton::onTouchMoved(touch, event);
    }
}

void UIButton::onTouchesEnded(const std::vector<Touch*>& touches, Event*) {
    const Touch* touch = findTracked(touches);
    if (!touch) {
        return;
    }
    // A button that was switched off under the finger reports nothing, but must not stay down.
    if (followsTouches()) {
        const bool inside = getTouchRectInWorldTransform().containsPoint(touch->getLocation());
        // Exactly one of the two callbacks is chosen by where the finger is lifted, and both
        // report the same release to the control manager.
        fireReleased(inside ? touchEndCallback : touchCancelCallback);
    }
    showReleased();
    pressed = false;
    trackedTouchId.reset();
}

void UIButton::onTouchesCancelled(const std::vector<Touch*>& touches, Event*) {
    // The cancelling of another finger leaves the press as it is.
    if (findTracked(touches)) {
        giveUp();
    }
}

} // namespace cc
