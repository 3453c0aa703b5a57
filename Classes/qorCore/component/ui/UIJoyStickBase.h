#pragma once

#include "qorCore/component/ui/DoubleTapDetector.h"
#include "qorCore/component/ui/UIBase.h"
#include "tessel/events/EventListener.h"

#include <optional>
#include <vector>

namespace cc {

/// What the two joysticks share: a finger inside a circle, told as an angle and a strength to the touch callbacks and
/// to the control manager. The node's content is the square around the circle.
class UIJoyStickBase : public UIBase {
public:
    enum class TouchMode { Single = 0, Multi = 1 };

    static constexpr int NO_CONTROL_ID = -1;

    /// A joystick is active from its construction on.
    void Active();
    void InActive();
    bool isHeld() const { return trackedTouchId.has_value(); }

    /// Clockwise from straight up.
    float getDegree() const;
    /// Of length 1, or zero at the centre.
    tessel::Vec2 getDirection() const;
    /// From 0 to 100, growing with the square of the distance from the centre.
    int getStrength() const;

    void update(float seconds) final;

protected:
    /// The most ticks between the presses of a double tap, in each touch mode.
    struct DoubleTapLimits {
        int single = 0;
        int multi = 0;
    };

    static constexpr float EVERY_FRAME = 0;
    static constexpr float SLOW_TICK_SECONDS = 0.05f;

    UIJoyStickBase(TouchMode mode, float tickSeconds, DoubleTapLimits limits);

    /// Takes the circle from the layout rectangle's width.
    void initCircle();
    void initFromLayout(const std::string& form, const std::string& element);
    void readCommonFields(const UIControlFields& fields);
    void reportToControlManager(int controlId);
    /// Null is allowed, and given back.
    tessel::Node* addAtCentre(tessel::Node* node);
    /// In node space.
    const tessel::Vec2& getTarget() const { return target; }

    /// Shows the present state, once a tick.
    virtual void showState() = 0;
    virtual bool mayBePressed() const { return true; }

private:
    tessel::Vec2 getCentre() const { return {radius, radius}; }
    tessel::EventListener* createOneTouchListener();
    tessel::EventListener* createAllTouchesListener();
    bool press(const tessel::Touch& touch);
    void follow(const tessel::Touch& touch);
    void letGo(const tessel::Touch& touch);
    void recentre();

    TouchMode touchMode;
    float tickSeconds;
    int doubleTapLimit;
    DoubleTapDetector doubleTap;
    float radius = 0;
    tessel::Vec2 target{0, 0};
    std::optional<int> trackedTouchId;
    /// Null while the joystick is not active.
    tessel::Ref<tessel::EventListener> listener;
};

} // namespace cc
