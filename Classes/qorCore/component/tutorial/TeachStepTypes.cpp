/*
 * Defines types of tutorial step as sets of callbacks and registers them by number with the
 * TeachManager. Each callback builds a fresh TeachStep, so whatever must last from one touch or
 * frame to the next is kept on the layer: the touch lock, the swallowing and the frame count. In a
 * drag step the lock says whether the present touch still counts. Wait and mask steps lock and
 * swallow touches, and move on through an action on the mask.
 */
#include "qorCore/component/tutorial/TeachStepTypes.h"

#include "qorCore/component/actions/TesselActionDataManager.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/tutorial/TapSteps.h"
#include "qorCore/component/tutorial/TeachStep.h"
#include "tessel/actions/Actions.h"
#include "tessel/events/Touch.h"
#include "tessel/scene/ClippingNode.h"

namespace cc {

namespace {

// The values are field numbers in the tutorial data, so the order must stay as it is. LeastFrames
// is 19, 20 is not used here, and the bubble takes 21 to 30.
enum DragField {
    EndsOnlyOnLift,
    StrictPath,
    StartRect,
    TargetRect,
    MaskShown,
    MaskOpacity,
    AlphaThreshold,
    FirstHoleImage,
    FirstHoleIn,
    FirstHoleOut,
    SecondHoleImage,
    SecondHoleIn,
    SecondHoleOut,
    HandAnimation,
    HandTravels,
    TravelSeconds,
    HandOffset,
    HandIn,
    HandOut,
    LeastFrames,
    FirstOfBubble = 21,
};

enum WaitField { EndFrame, OpeningAction, ClosingAction };

constexpr int MASK_ACTION = 0;
constexpr float HAND_RETURN_SECONDS = 0.01f;

// Starts locked; a touch unlocks the step only by beginning in the start rectangle.
void enterDrag(const TeachStep& step) {
    using namespace tessel::actions;
    step.layer.setTouchCallBackLocked(true);
    step.layer.getClippingNode()->setAlphaThreshold(step.decimal(AlphaThreshold));
    if (step.isOn(MaskShown)) {
        // The opacity must lie within 0 to 255: the cast keeps just the low eight bits, so 256
        // would become 0.
        step.requireMask()->setOpacity(static_cast<std::uint8_t>(step.integer(MaskOpacity)));
        step.addHole(TeachStep::Hole, FirstHoleImage, FirstHoleIn, TeachStep::toWorld(step.rect(StartRect)));
        step.addHole(TeachStep::SecondHole, SecondHoleImage, SecondHoleIn, TeachStep::toWorld(step.rect(TargetRect)));
    }
    // The conversion to int avoids arithmetic between two different enum types, which C++20
    // deprecates.
    step.addBubble(FirstOfBubble, TeachStep::toWorld(step.rect(int{FirstOfBubble} + TeachStep::BubbleRect)));
    const auto handOver = [&step](DragField rect) {
        // The offset is added before the conversion, so it too is measured from the top left, and
        // a positive y moves the hand down.
        return Tools::ConvertPointToGL(step.rect(rect).getCenter() + step.point(HandOffset));
    };
    if (tessel::Node* hand = step.addHand(HandAnimation, HandIn, handOver(StartRect)); hand && step.isOn(HandTravels))
        hand->runAction(repeatForever(sequence({moveTo(step.decimal(TravelSeconds), handOver(TargetRect)),
                                                moveTo(HAND_RETURN_SECONDS, handOver(StartRect))})));
}

void dismissDragHints(const TeachStep& step) {
    step.dismiss(TeachStep::Hole, FirstHoleOut);
    step.dismiss(TeachStep::SecondHole, SecondHoleOut);
    step.dismiss(TeachStep::Bubble, int{FirstOfBubble} + TeachStep::BubbleOut);
    step.dismiss(TeachStep::Hand, HandOut);
}

/// Until the step is ready for a drag, it swallows the touch.
bool letsDragThrough(const TeachStep& step) {
    // With a least count of 30, touches are swallowed while the step's frame count is 0 to 29 and
    // let through from 30 on.
    const bool ready = step.layer.getStepFrames() >= step.integer(LeastFrames);
    step.layer.setSwallowTouches(!ready);
    return ready;
}

// The point and the rectangles are both measured from the top left, so nothing is converted here.
void followDrag(const TeachStep& step, tessel::Vec2 point) {
    const bool onTarget = step.rect(TargetRect).containsPoint(point);
    // On a strict path, a point outside both rectangles locks the rest of this touch; reaching the
    // target afterwards no longer completes the step.
    if (step.isOn(StrictPath) && !onTarget && !step.rect(StartRect).containsPoint(point))
        step.layer.setTouchCallBackLocked(true);
    if (!step.isOn(EndsOnlyOnLift) && onTarget && !step.layer.isTouchCallBackLocked()) {
        dismissDragHints(step);
        // The step ends only in the next frame. Until then the lock keeps further moves of this
        // touch from completing it again.
        step.layer.setTouchCallBackLocked(true);
        step.layer.advance();
    }
}

TeachSourceTypeCallBackData dragStep() {
    TeachSourceTypeCallBackData callbacks{.type = 1};
    callbacks.onEnter_ = [](auto* layer, int sequence, int index) { enterDrag({layer, sequence, index}); };
    callbacks.onTouchBeganCallBack_ = [](auto* layer, tessel::Touch* touch, auto*, int sequence, int index) {
        const TeachStep step{layer, sequence, index};
        const bool counts = letsDragThrough(step) && step.rect(StartRect).containsPoint(touch->getLocationInView());
        // A touch that counts reaches the controls below, so that they can be dragged; any other
        // is locked and swallowed.
        step.setTouch(!counts, !counts);
        return true;
    };
    callbacks.onTouchMovedCallBack_ = [](auto* layer, tessel::Touch* touch, auto*, int sequence, int index) {
        if (const TeachStep step{layer, sequence, index}; letsDragThrough(step))
            followDrag(step, touch->getLocationInView());
    };
    callbacks.onTouchEndedCallBack_ = [](auto* layer, auto*, auto*, int sequence, int index) {
        if (const TeachStep step{layer, sequence, index}; letsDragThrough(step)) {
            dismissDragHints(step);
            if (!layer->isTouchCallBackLocked())
                layer->advance();
        }
    };
    return callbacks;
}

/// A step that swallows every touch while it does something to the mask.
TeachSourceTypeCallBackData maskStep(int type, void (*enter)(const TeachStep&)) {
    TeachSourceTypeCallBackData callbacks{.type = type};
    callbacks.onEnter_ = [enter](auto* layer, int sequence, int index) {
        const TeachStep step{layer, sequence, index};
        // Must come before `enter`, which may start the next step at once; afterwards it would
        // overwrite that step's touch settings.
        step.setTouch(true, true);
        enter(step);
    };
    return callbacks;
}

TeachSourceTypeCallBackData waitStep() {
    TeachSourceTypeCallBackData callbacks = maskStep(2, [](const TeachStep& step) {
        if (tessel::Node* mask = step.find(TeachStep::Mask))
            TesselActionDataManager::getInstance().runActionByNode(mask, step.action(OpeningAction));
    });
    callbacks.onUpdateCallBack_ = [](auto* layer, int sequence, int index, float) {
        // Tests for equality so that the closing action starts just once. The count is 0 in the
        // first update, so an end frame of 60 is met in the 61st; a negative one is never met.
        if (const TeachStep step{layer, sequence, index}; layer->getStepFrames() == step.integer(EndFrame))
            step.endAfterMaskAction(ClosingAction);
    };
    return callbacks;
}

void add(TeachSourceTypeCallBackData callbacks) {
    // Read before the move, since the order in which the call's arguments are evaluated is not
    // fixed.
    const int type = callbacks.type;
    TeachManager::getInstance().registerTeachSourceTypeCallBack(type, std::move(callbacks));
}

} // namespace

void registerUIDefaultTeachType() {
    add(tapRectangleStep());
    add(dragStep());
    add(waitStep());
    // Makes the mask if there is none, whereas type 3 works only on a mask already there and
    // otherwise moves on at once.
    add(maskStep(4, [](const TeachStep& step) {
        step.requireMask();
        step.endAfterMaskAction(MASK_ACTION);
    }));
    add(maskStep(3, [](const TeachStep& step) { step.endAfterMaskAction(MASK_ACTION); }));
}

} // namespace cc

// Has to run after the framework's registration, because a later type replaces an earlier one of
// the same number.
void qor::registerUIDefaultTeachType() {
    cc::add(cc::tapControlStep());
    cc::add(cc::tapBesideHoleStep());
}
