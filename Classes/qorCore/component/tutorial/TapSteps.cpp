/*
 * Builds the callbacks of tutorial steps that wait for a tap on a screen rectangle or on a named
 * control. `tapStep` combines an enter function, a way to find the target and a field shift.
 * Entering darkens the screen and places hole, bubble and hand. After that, touches and the frame
 * update look the target up anew each time, so a control that moves or disappears is noticed. A
 * valid tap, a lost target or the step's own timer leads to `leave`, which dismisses the
 * decorations and advances.
 */
#include "qorCore/component/tutorial/TapSteps.h"

#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/tutorial/TeachStep.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/actions/Actions.h"
#include "tessel/events/EventListener.h"
#include "tessel/loop/Director.h"
#include "tessel/loop/View.h"
#include "tessel/scene/ClippingNode.h"

namespace cc {

namespace {

// Positions of a step's values, which must match the order in the data file. The numbers from 13
// up to `PassesThrough` belong to the bubble and are reached as `FirstOfBubble` plus an offset.
// With a shift of 1, `TouchRect` is field 0 and `HoleRect` field 1.
enum Field {
    /// Only where the hole has a field of its own, which shifts all others up by one.
    TouchRect = -1,
    HoleRect,
    MaskShown,
    MaskOpacity,
    HoleImage,
    AlphaThreshold,
    HoleIn,
    HoleOut,
    HandAnimation,
    HandOffset,
    HandIn,
    HandOut,
    LeastFrames,
    ActsAtFrame,
    FirstOfBubble,
    PassesThrough = 23,
    FormName,
    ControlName,
    BubbleControlName,
};

constexpr int DEAF_FRAMES = 60;
/// A pop-up is still coming in at first.
constexpr float POP_UP_DELAY = 0.5f;
/// Keeps the step's own tap inside the corner despite rounding.
constexpr float INWARDS = 0.01f;

tessel::View& view() {
    return *tessel::Director::instance().getView();
}

/// Where the touch must be, in world space; nothing when the target is gone.
using FindTarget = std::optional<tessel::Rect> (*)(const TeachStep&);

template <Field RECTANGLE>
std::optional<tessel::Rect> onScreen(const TeachStep& step) {
    const tessel::Rect rect = step.rect(RECTANGLE);
    // The editor's y runs down, so the rectangle's largest y is its lower edge. That corner
    // becomes the origin in world space, where y runs up.
    return tessel::Rect{view().viewToWorld({rect.getMinX(), rect.getMaxY()}), rect.size};
}

// A main form wins over a pop-up of the same name.
UIBase* findForm(const TeachStep& step) {
    UIBase* main = UIManager::getInstance().getFormByName(step.text(FormName));
    return main ? main : UIManager::getInstance().getPopUpForm(step.text(FormName));
}

template <Field NAME>
std::optional<tessel::Rect> onControl(const TeachStep& step) {
    UIBase* form = findForm(step);
    const UIBase* control = form && !step.text(NAME).empty() ? form->getChildByName(step.text(NAME)) : nullptr;
    if (!control)
        return std::nullopt;
    const tessel::Size size = control->getLayoutRect().size;
    // The control's local origin is taken as its centre. At (300, 200) with a size of 100 by 40,
    // the rectangle starts at (250, 180).
    return tessel::Rect{control->convertToWorldSpace({0, 0}) - size.toVec2() / 2.0f, size};
}

// The lock keeps the end of a touch from finishing the step while it is set. `hole` is empty when
// the target's place is not settled yet; `pointAtControl` then places the hole later.
void darken(const TeachStep& step, std::optional<tessel::Rect> hole) {
    step.layer.setTouchCallBackLocked(true);
    step.layer.getClippingNode()->setAlphaThreshold(step.decimal(AlphaThreshold));
    if (step.isOn(MaskShown)) {
        step.requireMask()->setOpacity(static_cast<std::uint8_t>(step.integer(MaskOpacity)));
        step.addHole(TeachStep::Hole, HoleImage, HoleIn, hole);
    }
}

void enterAtRectangle(const TeachStep& step) {
    darken(step, TeachStep::toWorld(step.rect(HoleRect)));
    step.addBubble(FirstOfBubble, TeachStep::toWorld(step.rect(int{FirstOfBubble} + TeachStep::BubbleRect)));
    // The offset is added before the conversion, in editor coordinates, so a positive y lowers the
    // hand. In `pointAtControl` it is added in world space and raises it.
    step.addHand(HandAnimation, HandIn,
                 Tools::ConvertPointToGL(step.rect(HoleRect).getCenter() + step.point(HandOffset)));
}

void pointAtControl(const TeachStep& step) {
    // The target is looked up again because the form may have changed during the delay. A step
    // that is already advancing gets no new decorations.
    const auto target = onControl<ControlName>(step);
    if (!target || step.layer.isAdvancing())
        return;
    step.placeHole(TeachStep::Hole, *target);
    if (const auto bubble = onControl<BubbleControlName>(step))
        step.addBubble(FirstOfBubble, *bubble);
    step.addHand(HandAnimation, HandIn, target->getCenter() + step.point(HandOffset));
}

void enterAtControl(const TeachStep& step) {
    using namespace tessel::actions;
    darken(step, std::nullopt);
    const bool onMainForm = UIManager::getInstance().getFormByName(step.text(FormName)) != nullptr;
    // With no such form nothing is scheduled; the next update then finds no target and leaves the
    // step.
    if (UIBase* form = findForm(step))
        form->runAction(sequence(
            {delay(onMainForm ? 0 : POP_UP_DELAY), call(step.layer.duringStep([step] { pointAtControl(step); }))}));
}

void leave(const TeachStep& step) {
    step.dismiss(TeachStep::Hole, HoleOut);
    step.dismiss(TeachStep::Bubble, int{FirstOfBubble} + TeachStep::BubbleOut);
    step.dismiss(TeachStep::Hand, HandOut);
    step.layer.advance();
}

/// Whether the touch is on the target; only then may it reach the control below.
bool judgeTouch(const TeachStep& step, FindTarget findTarget, const tessel::Touch& touch, bool mayCount) {
    const auto target = findTarget(step);
    const bool counts = mayCount && target && target->containsPoint(touch.getLocation());
    // A miss gives (true, true). A hit gives (false, false) when `PassesThrough` is on and (false,
    // true) when it is off.
    step.setTouch(!counts, !counts || !step.isOn(PassesThrough));
    return counts;
}

// Taps just inside a left corner, the upper one for steps with a rectangle and the lower one for
// controls. For a target at (100, 50) of 200 by 40, the points are (100.01, 89.99) and (100.01,
// 50.01).
void tapCorner(const tessel::Rect& target, bool upper) {
    const tessel::Vec2 corner{target.getMinX() + INWARDS,
                              upper ? target.getMaxY() - INWARDS : target.getMinY() + INWARDS};
    const tessel::Vec2 point = view().worldToView(corner);
    view().handleTouchBegin(0, point);
    // The end is posted, so the touch lasts into a later frame instead of beginning and ending
    // within one call.
    Tools::pushFunctionToTesselThread([point] { view().handleTouchEnd(0, point); });
}

// The lambdas copy the parameters, so the callbacks stay valid after this returns. Each call
// builds a fresh `TeachStep` from the sequence and index it is given.
TeachSourceTypeCallBackData tapStep(int type, void (*enter)(const TeachStep&), FindTarget findTarget, int shift = 0) {
    TeachSourceTypeCallBackData callbacks{.type = type};
    callbacks.onEnter_ = [=](auto* layer, int sequence, int index) { enter({layer, sequence, index, shift}); };
    callbacks.onTouchBeganCallBack_ = [=](auto* layer, auto* touch, tessel::Event* event, int sequence, int index) {
        // Up to and including frame 60 the touch is stopped before it is judged.
        if (layer->getStepFrames() <= DEAF_FRAMES) {
            event->stopPropagation();
            return false;
        }
        // Called for its effect on where the touch goes, not for its answer. The lock is left out
        // here and first counts when the touch ends.
        judgeTouch({layer, sequence, index, shift}, findTarget, *touch, true);
        return true;
    };
    callbacks.onTouchEndedCallBack_ = [=](auto* layer, auto* touch, auto*, int sequence, int index) {
        const TeachStep step{layer, sequence, index, shift};
        // The touch is judged again, so a finger that slid off the target does not count. A hit
        // before `LeastFrames` leaves the step waiting for another tap.
        if (judgeTouch(step, findTarget, *touch, !layer->isTouchCallBackLocked()) &&
            layer->getStepFrames() >= step.integer(LeastFrames))
            leave(step);
    };
    callbacks.onUpdateCallBack_ = [=](auto* layer, int sequence, int index, float) {
        const TeachStep step{layer, sequence, index, shift};
        const auto target = findTarget(step);
        // Testing for equality makes this true at one frame count only, and 0 turns it off. When
        // due, a step that passes touches through taps its target so that the control reacts;
        // others simply end.
        const bool due = step.integer(ActsAtFrame) > 0 && layer->getStepFrames() == step.integer(ActsAtFrame);
        // Without its target no touch could end the step.
        if (!target || (due && !step.isOn(PassesThrough)))
            leave(step);
        else if (due)
            tapCorner(*target, enter == enterAtRectangle);
    };
    return callbacks;
}

} // namespace

TeachSourceTypeCallBackData tapRectangleStep() {
    return tapStep(0, enterAtRectangle, onScreen<HoleRect>);
}

TeachSourceTypeCallBackData tapControlStep() {
    return tapStep(0, enterAtControl, onControl<ControlName>);
}

// The only type whose touch area is separate from the hole, hence the shift of 1.
TeachSourceTypeCallBackData tapBesideHoleStep() {
    return tapStep(5, enterAtRectangle, onScreen<TouchRect>, 1);
}

} // namespace cc
