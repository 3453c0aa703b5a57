/*
 * Keeps a table of states for each on-screen control, written by the controls and read by the game
 * through an id. Held is stored at once. An event is stored by a function queued on the engine's
 * thread, which queues a second one to clear a raised flag. For buttons these queued functions
 * also move Resting and Held.
 */
#include "qorCore/component/scene/ControlManager.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/tools/Tools.h"

#include <algorithm>

namespace cc {
namespace {

using ControlState = ControlManager::ControlState;

// Relies on the three events coming first in the enum. Resting is neither an event nor Held, so a
// report of it is ignored.
bool isEvent(ControlState state) {
    return state >= ControlState::DoubleTapped && state <= ControlState::Released;
}

template <class Controls>
auto* findState(Controls& controls, int id, ControlState state) {
    auto* control = findAt(controls, id);
    return control ? findAt(control->states, static_cast<int>(state)) : nullptr;
}

template <class State>
void store(std::vector<ControlManager::ControlData<State>>& controls, int id, ControlState state, State value) {
    if (State* stored = findState(controls, id, state)) {
        *stored = value;
    }
}

} // namespace

void ControlManager::initJoyControlCount(int count) {
    // A negative count gives an empty list. Earlier states are discarded and the new controls
    // start at rest.
    joysticks.assign(std::max(count, 0), {});
}

void ControlManager::initButtonControlCount(int count) {
    buttons.assign(std::max(count, 0), {});
}

void ControlManager::reset() {
    std::ranges::for_each(joysticks, &JoyControlData::reset);
    std::ranges::for_each(buttons, &ButtonControlData::reset);
}

void ControlManager::setJoyState(int id, ControlState state, bool flag, float x, float y) {
    if (!active || !hasIndex(joysticks, id)) {
        return;
    }
    if (state == ControlState::Held) {
        store(joysticks, id, state, {flag, x, y});
    } else if (isEvent(state)) {
        // The id is looked up again when the function runs, as the list may have been replaced by
        // then.
        Tools::pushFunctionToTesselThread([=, this] {
            store(joysticks, id, state, {flag, x, y});
            if (flag) {
                // Only the flag is cleared; the direction and strength of the event stay readable.
                Tools::pushFunctionToTesselThread([=, this] { store(joysticks, id, state, {false, x, y}); });
            }
        });
    }
}

void ControlManager::setButtonState(int id, ControlState state, bool flag) {
    if (!active || !hasIndex(buttons, id)) {
        return;
    }
    if (state == ControlState::Held) {
        store(buttons, id, state, {flag});
    } else if (isEvent(state)) {
        Tools::pushFunctionToTesselThread([=, this] { showButtonEvent(id, state, flag); });
    }
}

void ControlManager::showButtonEvent(int id, ControlState state, bool flag) {
    store(buttons, id, state, {flag});
    if (flag) {
        // A raised event of any kind ends the rest. Only the end of a Released event brings it
        // back, so a button that was pressed does not rest until it is let go.
        store(buttons, id, ControlState::Resting, {false});
        Tools::pushFunctionToTesselThread([=, this] { endButtonEvent(id, state); });
    }
}

void ControlManager::endButtonEvent(int id, ControlState state) {
    store(buttons, id, state, {false});
    if (state == ControlState::Released) {
        store(buttons, id, ControlState::Held, {false});
        store(buttons, id, ControlState::Resting, {true});
    }
}

ControlManager::JoyBaseState ControlManager::getJoyState(int id, ControlState state) const {
    return orEmpty(findState(joysticks, id, state));
}

ControlManager::ButtonBaseState ControlManager::getButtonState(int id, ControlState state) const {
    return orEmpty(findState(buttons, id, state));
}

} // namespace cc
