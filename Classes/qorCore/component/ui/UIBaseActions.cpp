/*
 * Runs an element's enter and out animations. Both runs check the manager's skip setting, start
 * this element's action through startAction, repeat the run on the children and finish with the
 * matching delegate. startAction is shared, so beginning one animation stops whatever runs under
 * either tag, and those two tags are what the state queries look up.
 */
#include "qorCore/component/ui/UIBase.h"

#include "qorCore/component/actions/TesselActionDataManager.h"
#include "qorCore/component/ui/UIControlFields.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/actions/Actions.h"

#include <algorithm>

namespace cc {

void UIBase::readActionIds(const UIControlFields& fields, int enterField) {
    enterActionId = fields.number(enterField);
    outActionId = fields.number(enterField + 1);
}

void UIBase::readAnchorAndActionIds(const UIControlFields& fields) {
    setAnchorType(fields.choice<UIAnchorType>(0));
    readActionIds(fields, 1);
}

void UIBase::beforeRunEnterAction() {
    forEachChildElement(&UIBase::beforeRunEnterAction);
}

void UIBase::runEnterAction() {
    runEnterActionBy({});
}

void UIBase::runOutAction() {
    runOutActionBy({});
}

// A skipped element returns before its children and its delegate are reached, so the whole branch
// below it is left out of this run. The wrapper applies to this element alone; children start with
// an empty one.
void UIBase::runEnterActionBy(const ActionWrapper& wrapper) {
    if (UIManager::getInstance().isElementSkipEnterAction(formName, elementName)) {
        return;
    }
    // An earlier action may have left the node elsewhere, so the enter action starts from the
    // stored position.
    placeAt(layoutPosition);
    startAction(enterActionId, ENTER_ACTION_TAG, wrapper);
    forEachChildElement(&UIBase::runEnterAction);
    enterActionDelegate(this);
}

void UIBase::runOutActionBy(const ActionWrapper& wrapper) {
    if (UIManager::getInstance().isElementSkipOutAction(formName, elementName)) {
        return;
    }
    startAction(outActionId, OUT_ACTION_TAG, wrapper);
    forEachChildElement(&UIBase::runOutAction);
    outActionDelegate(this);
}

void UIBase::startAction(int actionId, int tag, const ActionWrapper& wrapper) {
    tessel::keepUntilFrameEnd(this);
    stopAllActionsByTag(ENTER_ACTION_TAG);
    stopAllActionsByTag(OUT_ACTION_TAG);
    if (actionId != NO_ACTION) {
        TesselActionDataManager::getInstance().runActionByNodeBy(this, actionId, wrapper, tag);
    } else if (wrapper) {
        runAction(wrapper(nullptr));
    }
}

void UIBase::runEditorAction(int actionId) {
    if (actionId >= 0) {
        runAction(TesselActionDataManager::getInstance().getGameActionBy(actionId));
    }
}

void UIBase::runEditorAction(int actionId, int tag) {
    if (actionId < 0) {
        return;
    }
    if (auto* action = TesselActionDataManager::getInstance().getGameActionBy(actionId)) {
        // The tag goes on an outer sequence, which leaves the tag of the action from the data
        // manager untouched.
        auto* whole = tessel::actions::sequence({action});
        whole->setTag(tag);
        runAction(whole);
    }
}

bool UIBase::isRunningEnterOrOutAction() const {
    return getActionByTag(ENTER_ACTION_TAG) || getActionByTag(OUT_ACTION_TAG);
}

// Counts only interval and instant actions as movement. A missing action casts to null and so
// counts as rest, and one resting element is not enough: its children must rest too.
bool UIBase::isAtRest() const {
    const auto willEnd = [this](int tag) {
        const tessel::Action* action = getActionByTag(tag);
        return dynamic_cast<const tessel::IntervalAction*>(action) ||
               dynamic_cast<const tessel::InstantAction*>(action);
    };
    return !willEnd(ENTER_ACTION_TAG) && !willEnd(OUT_ACTION_TAG) &&
           std::ranges::all_of(childElements, &UIBase::isAtRest);
}

tessel::IntervalAction* UIBase::createUIEaseAction(UIEaseType type, tessel::IntervalAction* action) {
    const auto easing = static_cast<tessel::Easing>(type);
    // Relies on UIEaseType using the same numbers as tessel::Easing. A type outside this range
    // returns the action without easing.
    const bool known = easing >= tessel::Easing::BackIn && easing <= tessel::Easing::SineInOut;
    return known ? tessel::actions::ease(action, easing) : action;
}

} // namespace cc
