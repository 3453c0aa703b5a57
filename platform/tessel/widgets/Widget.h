#pragma once

#include "tessel/events/Touch.h"
#include "tessel/scene/Node.h"

namespace tessel {

class TouchListener;

/// A rectangle of user interface, anchored at its centre, that passes its colour and opacity on to its children.
/// With touch enabled it takes one finger at a time, and tells the widgets above it, so that a drag which starts on
/// a row scrolls the list.
class Widget : public Node {
public:
    static Widget* create();
    Widget();
    ~Widget() override;

    /// Off at first.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled; }
    /// On at first.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallows; }
    /// A disabled widget, and every widget inside it, takes no new touch. Other listeners are not affected.
    void setEnabled(bool value) { enabled = value; }
    bool isEnabled() const { return enabled; }

    /// Whether the point lies in the widget, edges included, and is not clipped away by a layout around it.
    virtual bool hitTest(Vec2 worldPoint) const;
    /// Whether a clipping layout around the node hides the point.
    static bool isClippedAway(const Node& node, Vec2 worldPoint);

    void onExit() override;

protected:
    /// A touch that this widget took.
    virtual void onTouch(TouchPhase /*phase*/, const Touch& /*touch*/) {}
    /// A touch that a widget inside this one took. Inner widgets hear of it first.
    virtual void interceptTouchEvent(TouchPhase /*phase*/, Widget& /*sender*/, const Touch& /*touch*/) {}
    virtual bool isClippingEnabled() const { return false; }

private:
    bool claim(const Touch& touch);
    void deliver(TouchPhase phase, const Touch& touch);
    bool contains(Vec2 worldPoint) const;

    Ref<TouchListener> listener;
    /// The finger that is down on it.
    Ref<const Touch> held;
    bool touchEnabled = false;
    bool swallows = true;
    bool enabled = true;
};

} // namespace tessel
