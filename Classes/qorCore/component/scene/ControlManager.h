#pragma once

#include "qorCore/component/base/SingletonT.h"

#include <array>
#include <vector>

namespace cc {

/// Where on-screen joysticks and buttons report under an id, so that a game can read them without holding them.
/// Ids out of range are ignored when set and read as clear.
class ControlManager : public SingletonT<ControlManager> {
public:
    /// The first three are events: they show from the next frame, for one frame.
    enum class ControlState { DoubleTapped = 0, Pressed = 1, Released = 2, Held = 3, Resting = 4 };

    struct JoyBaseState {
        bool flag = false;
        float x = 0; ///< The direction in degrees.
        float y = 0; ///< The strength.
    };

    struct ButtonBaseState {
        bool flag = false;
    };

    /// The five states of one control. It starts at rest.
    template <class State>
    struct ControlData {
        ControlData() { reset(); }

        void reset() {
            states = {};
            (*this)[ControlState::Resting].flag = true;
        }
        State& operator[](ControlState state) { return states[static_cast<int>(state)]; }

        std::array<State, 5> states;
    };
    using JoyControlData = ControlData<JoyBaseState>;
    using ButtonControlData = ControlData<ButtonBaseState>;

    void initJoyControlCount(int count);
    void initButtonControlCount(int count);
    /// Puts every control at rest.
    void reset();
    /// Reports are ignored while the manager is not active.
    void setActivate(bool value) { active = value; }

    void setJoyState(int id, ControlState state, bool flag, float x, float y);
    void setButtonState(int id, ControlState state, bool flag);

    JoyBaseState getJoyState(int id, ControlState state) const;
    ButtonBaseState getButtonState(int id, ControlState state) const;
    bool testJoyState(int id, ControlState state) const { return getJoyState(id, state).flag; }
    bool testButtonState(int id, ControlState state) const { return getButtonState(id, state).flag; }

private:
    void showButtonEvent(int id, ControlState state, bool flag);
    void endButtonEvent(int id, ControlState state);

    bool active = true;
    std::vector<JoyControlData> joysticks;
    std::vector<ButtonControlData> buttons;
};

} // namespace cc
