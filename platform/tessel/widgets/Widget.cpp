/*
 * Lets a widget own one finger from press to lift. The touch listener offers a new touch to
 * `claim`, which refuses it when another finger is held or when the widget is hidden, missed or
 * disabled anywhere up the chain. From then on `held` decides which touches `deliver` passes on,
 * first to the widget's own `onTouch` and then outwards to the widgets above. Leaving the stage
 * ends a held touch as cancelled.
 */
#include "tessel/widgets/Widget.h"

#include "tessel/events/EventDispatcher.h"

namespace tessel {
namespace {

/// The nearest widget above a node, whatever plain nodes lie between.
Widget* widgetAbove(const Node& node) {
    for (Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent())
        if (auto* widget = dynamic_cast<Widget*>(ancestor))
            return widget;
    return nullptr;
}

} // namespace

Widget* Widget::create() {
    return autoreleased(new Widget);
}

Widget::Widget() {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

Widget::~Widget() = default;

void Widget::setTouchEnabled(bool value) {
    touchEnabled = value;
    // The listener is made once, at the first enabling. Disabling keeps it: `claim` then refuses
    // new touches, while a finger already held is still followed to its end.
    if (!touchEnabled || listener)
        return;
    listener = TouchListener::create();
    listener->setSwallowTouches(swallows);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return claim(*touch); };
    listener->onTouchMoved = [this](Touch* touch, Event*) { deliver(TouchPhase::Moved, *touch); };
    listener->onTouchEnded = [this](Touch* touch, Event*) { deliver(TouchPhase::Ended, *touch); };
    listener->onTouchCancelled = [this](Touch* touch, Event*) { deliver(TouchPhase::Cancelled, *touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void Widget::setSwallowTouches(bool swallow) {
    swallows = swallow;
    if (listener)
        listener->setSwallowTouches(swallow);
}

bool Widget::contains(Vec2 worldPoint) const {
    return Rect({0, 0}, getContentSize()).containsPoint(convertToNodeSpace(worldPoint));
}

bool Widget::hitTest(Vec2 worldPoint) const {
    return contains(worldPoint) && !isClippedAway(*this, worldPoint);
}

bool Widget::isClippedAway(const Node& node, Vec2 worldPoint) {
    for (const Widget* outer = widgetAbove(node); outer; outer = widgetAbove(*outer))
        if (outer->isClippingEnabled() && !outer->contains(worldPoint))
            return true;
    return false;
}

bool Widget::claim(const Touch& touch) {
    const bool busy = held && held->getId() != touch.getId();
    if (busy || !touchEnabled || !isVisibleInTree() || !hitTest(touch.getLocation()))
        return false;
    for (const Widget* widget = this; widget; widget = widgetAbove(*widget))
        if (!widget->enabled)
            return false;
    // Set before the delivery, since `deliver` drops a touch that is not the held one.
    held = &touch;
    deliver(TouchPhase::Began, touch);
    return true;
}

void Widget::deliver(TouchPhase phase, const Touch& touch) {
    if (held != &touch)
        return;
    // A listener of a scroll view may take any of them out of the tree.
    const Ref<Widget> self = this;
    // `touch` may be the very object that `held` refers to, as in `onExit`, so it is kept alive
    // past the reset below.
    const Ref<const Touch> finger = &touch;
    // Let go before the handlers run: if one of them takes the widget off the stage, `onExit`
    // finds nothing held and sends no second ending.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        held = nullptr;
    onTouch(phase, touch);
    for (Ref<Widget> outer = widgetAbove(*this); outer; outer = widgetAbove(*outer))
        outer->interceptTouchEvent(phase, *this, touch);
}

void Widget::onExit() {
    // Off stage it would never hear the finger lift, and the lists around it would wait for ever.
    if (held)
        deliver(TouchPhase::Cancelled, *held);
    Node::onExit();
}

} // namespace tessel
