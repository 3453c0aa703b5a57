/*
 * Draws one editor animation for the unchecked state and one for the checked state, and turns taps
 * into state changes. Taps and the one-argument setters end in the three-argument setChecked,
 * which shows the right players, tells changeDelegate unless it is silent, and starts the check or
 * uncheck action. While that tagged action runs, isBusy makes onTouchBegan turn down new presses.
 */
#include "qorCore/component/ui/UICheckBox.h"

#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/ui/UIBlockAnimation.h"
#include "qorCore/component/ui/UIControlFields.h"
#include "tessel/events/EventListener.h"

namespace cc {
namespace {

using tessel::Event;
using tessel::Touch;

enum Field { STARTS_CHECKED = 3, CHECK_ACTION, UNCHECK_ACTION, TOUCHABLE, KEEPS_UNCHECKED_SHOWN };

constexpr int CHANGE_ACTION_TAG = 103;

} // namespace

UICheckBox::UICheckBox(const std::string& form, const std::string& element, const UISourceControlData& data) {
    const UIControlFields fields(data);
    initFromBlock(form, element);
    uncheckedPlayer = addPlayer(FormDataType::AnimationFile, 0);
    checkedPlayer = addPlayer(FormDataType::SecondAnimationFile, 1);
    thirdPlayer = addPlayer(FormDataType::ThirdAnimationFile, 0);
    if (thirdPlayer) {
        thirdPlayer->setVisible(false);
    }
    readAnchorAndActionIds(fields);
    keepsUncheckedShown = fields.isOn(KEEPS_UNCHECKED_SHOWN);
    checkActionId = fields.number(CHECK_ACTION);
    uncheckActionId = fields.number(UNCHECK_ACTION);
    // The three-argument form is needed here: the box starts as unchecked, so the short form would
    // return early for false and leave the checked player showing. The players,
    // keepsUncheckedShown and the action ids must be set by now.
    setChecked(fields.isOn(STARTS_CHECKED), false, true);

    setEnableUserTouch(fields.isOn(TOUCHABLE));
    auto* listener = tessel::TouchListener::create();
    listener->onTouchBegan = std::bind_front(&UICheckBox::onTouchBegan, this);
    listener->onTouchMoved = std::bind_front(&UICheckBox::onTouchMoved, this);
    listener->onTouchEnded = std::bind_front(&UICheckBox::onTouchEnded, this);
    listenForTouches(listener, true);
    hideIfBlockIsHidden();
}

// Null when the block gives no action for this file; the other methods test for that before they
// use a player.
tessel::Node* UICheckBox::addPlayer(FormDataType file, int zOrder) {
    const auto animation = UIBlockAnimation::read(getFormName(), getElementName(), file);
    AniPlayer* player = animation.action >= 0 ? animation.createPlayerHeldOnSequence() : nullptr;
    if (player) {
        addChild(player, zOrder);
    }
    return player;
}

void UICheckBox::setChecked(bool value) {
    if (value != checked) {
        setChecked(value, false, false);
    }
}

void UICheckBox::setCheckedWithoutChangeCallFunc(bool value) {
    if (value != checked) {
        setChecked(value, false, true);
    }
}

void UICheckBox::setChecked(bool value, bool, bool silent) {
    if (!changeable) {
        return;
    }
    checked = value;
    if (checkedPlayer) {
        checkedPlayer->setVisible(checked);
    }
    if (uncheckedPlayer) {
        uncheckedPlayer->setVisible(keepsUncheckedShown || !checked);
    }
    if (!silent) {
        // A handler may drop the last reference to the box, and the code after the delegate call
        // still uses it.
        tessel::keepUntilFrameEnd(this);
        changeDelegate(this);
    }
    runEditorAction(checked ? checkActionId : uncheckActionId, CHANGE_ACTION_TAG);
}

bool UICheckBox::isBusy() const {
    return getActionByTag(CHANGE_ACTION_TAG) != nullptr;
}

bool UICheckBox::onTouchBegan(Touch* touch, Event*) {
    if (!acceptsTouches() || touch->getId() != 0 || isRunningEnterOrOutAction() || isBusy() || !changeable ||
        !isHitBy(touch->getLocation())) {
        return false;
    }
    pressed = true;
    pressOrigin = getWorldOrigin();
    fire(touchEnterCallback);
    return true;
}

void UICheckBox::onTouchMoved(Touch*, Event*) {}

void UICheckBox::onTouchEnded(Touch* touch, Event*) {
    const bool wasPressed = std::exchange(pressed, false);
    if (!isTap(pressOrigin, touch->getLocation())) {
        fire(touchCancelCallback);
        return;
    }
    // Fires before the state changes, so a handler that calls isChecked still gets the old value.
    if (wasPressed) {
        fire(touchEndCallback);
    }
    // A radio box asks for true, so tapping a checked one does nothing in the one-argument
    // setChecked; a toggle box asks for the opposite of its state.
    setChecked(checkMode == CheckMode::Radio || !checked);
}

void UICheckBox::setAnchorType(UIAnchorType type) {
    placeAtAnchor(type);
    for (tessel::Node* player : {uncheckedPlayer.get(), checkedPlayer.get(), thirdPlayer.get()}) {
        if (player) {
            player->setPosition(getContentCenter());
        }
    }
}

void UICheckBox::setPosition(const tessel::Vec2& position) {
    UIBase::setPosition(position);
    setLayoutPosition(position);
}

} // namespace cc
