#pragma once

#include "tessel/widgets/Layout.h"

#include <array>
#include <deque>
#include <functional>
#include <optional>

namespace tessel {

class ScrollBar;

/// A window on a larger container that the player drags and flicks. Content goes into `getInnerContainer()`, whose
/// position is that of its lower left corner: y runs from view height - inner height (showing the top) to 0, and x
/// from 0 (showing the left) to view width - inner width.
class ScrollView : public Layout {
public:
    enum class Direction { None = 0, Vertical = 1, Horizontal = 2, Both = 3 };
    enum class Event { ContainerMoved = 9, AutoScrollEnded = 12 };
    using Listener = std::function<void(ScrollView&, Event)>;

    /// Vertical, touchable and clipping, with inertia and a scroll bar but no bounce.
    static ScrollView* create();
    ScrollView();
    ~ScrollView() override;

    Layout* getInnerContainer() const { return container; }
    /// Never smaller than the view. A change of either size keeps the distance from the top and the left.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const;
    void setContentSize(const Size& size) override;
    /// Not held within bounds. Every change is reported, even one made by a listener.
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const;

    virtual void setDirection(Direction value) { direction = value; }
    Direction getDirection() const { return direction; }
    void setBounceEnabled(bool enabled) { bounces = enabled; }
    bool isBounceEnabled() const { return bounces; }
    void setInertiaScrollEnabled(bool enabled) { inertia = enabled; }
    bool isInertiaScrollEnabled() const { return inertia; }
    void setScrollBarEnabled(bool enabled);
    bool isScrollBarEnabled() const;
    /// The bar's distance from the edge it runs along (x) and from the view's corners (y).
    void setScrollBarPositionFromCorner(Vec2 margin);

    void addEventListener(Listener listener);

    /// 0 percent is the top or the left.
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToBottom() { jumpToPercentVertical(100); }
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    /// Glides the container by `delta`; an attenuated glide slows down towards its end.
    void startAutoScroll(Vec2 delta, float seconds, bool attenuated);
    void stopAutoScroll() { glide.reset(); }
    bool isAutoScrolling() const { return glide.has_value(); }
    /// Whether the finger that is down has started to drag the container.
    bool isScrolling() const { return drag && drag->moving; }

    /// Brings the container up to date with its content; a plain scroll view has nothing to do.
    virtual void doLayout() {}

    void onEnter() override;
    void update(float seconds) override;

protected:
    /// The container positions that are within bounds.
    struct Range {
        Vec2 low;
        Vec2 high;
    };

    void onTouch(TouchPhase phase, const Touch& touch) override;
    void interceptTouchEvent(TouchPhase phase, Widget& sender, const Touch& touch) override;

    /// Each runs once per touch event, however many widgets report it.
    virtual void handlePressLogic(const Touch& touch);
    virtual void handleMoveLogic(const Touch& touch);
    /// Bounces back or flicks on. Also runs for a cancelled touch.
    virtual void handleReleaseLogic(const Touch& touch);
    /// The move that would bring the container back within bounds after it was moved by `addition`.
    virtual Vec2 getHowMuchOutOfBoundary(Vec2 addition = {}) const;
    /// A flick: `delta` is how far it would carry, `initialVelocity` in units a second.
    virtual void startAttenuatingAutoScroll(Vec2 delta, Vec2 initialVelocity);
    virtual Range getScrollRange() const;

    /// The vector without the part in which the view does not scroll.
    Vec2 alongDirection(Vec2 vector) const;
    void jumpToDestination(Vec2 position);

private:
    /// Where the finger was, in the view, and when.
    struct Sample {
        Vec2 point{};
        double time = 0;
    };

    struct Drag {
        /// The widget whose reports count; only compared.
        const Widget* source = nullptr;
        Ref<const Touch> touch;
        Vec2 lastPoint{};
        bool moving = false;
        /// The newest is first.
        std::array<Sample, 6> trail{};
    };

    struct Glide {
        Vec2 start{};
        Vec2 delta{};
        float seconds = 0;
        bool attenuated = false;
        float elapsed = 0;
    };

    void fitContainer(Size view);
    Vec2 destinationOf(Direction axis, float percent);
    void follow(TouchPhase phase, const Widget& source, const Touch& touch);
    void report(Event event);
    Vec2 releaseVelocity() const;
    void beginGlide(Vec2 delta, float seconds, bool attenuated);
    void advanceGlide(float seconds);
    bool bounceBack();

    Layout* container;
    ScrollBar* bar;
    Size wantedInnerSize;
    Direction direction = Direction::Vertical;
    bool bounces = false;
    bool inertia = true;
    /// A deque, so that a listener may add another while it runs.
    std::deque<Listener> listeners;
    std::optional<Drag> drag;
    std::optional<Glide> glide;
    /// The sum of the ticks, which times the finger.
    double now = 0;
};

} // namespace tessel
