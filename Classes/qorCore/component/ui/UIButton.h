#pragma once

#include "qorCore/component/scene/ControlManager.h"
#include "qorCore/component/ui/DoubleTapDetector.h"
#include "qorCore/component/ui/UIAniBox.h"

#include <optional>
#include <vector>

namespace tessel {
class Event;
class Touch;
} // namespace tessel

namespace cc {

/// An animated box that can be pressed. It gives feedback while it is down and fires the click, cancel, double-tap,
/// while-held and hold callbacks. A button that has scrolled away under the finger is not clicked. A button with a
/// control id also reports its presses to the control manager, whatever callbacks a form gives it.
class UIButton : public CreateSimpleT<UIButton, UIAniBox> {
public:
    /// A multi-touch button follows any one finger; any other reacts to the first finger only.
    enum class TouchMode { Single = 0, Multi = 1 };

    UIButton(const std::string& form, const std::string& element, const UISourceControlData& data,
             bool readLocalised = true);
    /// From the block alone, with the default feedback.
    UIButton(const std::string& form, const std::string& element, TouchMode mode);

    /// Runs every 0.05 s while the button is down.
    void setTouchingCallback(TouchCallback callback) override;
    void setTouchDoubleCallback(TouchCallback callback) override;
    void setTouchAndHoldCallback(TouchCallback callback, float seconds) override;
    /// A multi-touch button only stops reacting; it blocks nothing.
    void setTouchEnable(bool enable) override;
    void setReportToControlManager(bool report) { reportsToControlManager = report; }
    bool isPressed() const { return pressed; }

    virtual bool onTouchBegan(tessel::Touch* touch, tessel::Event* event);
    virtual void onTouchMoved(tessel::Touch* touch, tessel::Event* event);
    virtual void onTouchEnded(tessel::Touch* touch, tessel::Event* event);
    virtual void onTouchCancel(tessel::Touch* touch, tessel::Event* event);
    virtual void onTouchesBegan(const std::vector<tessel::Touch*>& touches, tessel::Event* event);
    virtual void onTouchesMoved(const std::vector<tessel::Touch*>& touches, tessel::Event* event);
    virtual void onTouchesEnded(const std::vector<tessel::Touch*>& touches, tessel::Event* event);
    virtual void onTouchesCancelled(const std::vector<tessel::Touch*>& touches, tessel::Event* event);

    void update(float seconds) override;

private:
    enum class PressedAnimationMode { None = 0, Once = 1, Repeat = 2 };

    void listen(TouchMode mode, bool swallow);
    void listenForAllTouches();
    void report(ControlManager::ControlState state, bool on) const;
    /// Each also reports to the control manager.
    void firePressed();
    void fireReleased(const TouchCallback& callback);
    void startTicking();
    void showFeedback(int actionId, const AnimationID& animation, float scale);
    void showPressed();
    void showReleased();
    void detectDoubleTap();
    void giveUp();
    /// Until the action of a click has run, the button takes no new press, whose feedback would stop that action
    /// after the click's callback has already done its part.
    bool isClickPending() const;
    bool followsTouches() const;
    tessel::Touch* findTracked(const std::vector<tessel::Touch*>& touches) const;

    bool multiTouch = false;
    bool multiTouchEnabled = true;
    bool reportsToControlManager = true;
    std::optional<int> controlId;
    bool pressed = false;
    tessel::Vec2 pressOrigin{0, 0};
    std::optional<int> trackedTouchId;
    DoubleTapDetector doubleTap;
    bool ticking = false;
    int pressActionId = NO_ACTION;
    int releaseActionId = NO_ACTION;
    int clickActionId = NO_ACTION;
    PressedAnimationMode pressedAnimationMode = PressedAnimationMode::None;
    bool holdFired = false;
    float heldTime = 0;
};

} // namespace cc
