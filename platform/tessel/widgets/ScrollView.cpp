/*
 * Moves an inner container behind a clipping window, by finger, by timed glide or by direct jump.
 * Touches on the view and those reported by other widgets meet in one place, which keeps a single
 * drag at a time; its release may start a glide, and each tick carries that glide on. Drag and
 * glide are the shared state: a press, an accepted drag move or a jump ends the glide. These paths
 * change the position through one setter, which tells the listeners.
 */
#include "tessel/widgets/ScrollView.h"

#include "tessel/actions/Easing.h"
#include "tessel/widgets/ScrollBar.h"

#include <glm/common.hpp>

#include <algorithm>
#include <limits>

namespace tessel {
namespace {

/// A finger that has moved less is still tapping.
constexpr float DRAG_THRESHOLD = 5;
/// The share of a drag that moves a container which is already past its end.
constexpr float OVERSCROLL_FOLLOW = 0.5f;
constexpr float BOUNCE_BACK_SECONDS = 0.45f;
/// A flick past an end overshoots by this share of the excess, up to a limit.
constexpr float OVERSHOOT_SHARE = 0.25f;
constexpr float LONGEST_OVERSHOOT = 60;

/// Only this much of the finger's past gives a flick its speed.
constexpr double FLICK_MEMORY_SECONDS = 0.11;
constexpr float SLOWEST_FLICK = 60;
constexpr float FASTEST_FLICK = 6000;
/// A glide lasts this long, and a second more for each `FLICK_SPEED_PER_SECOND` of speed.
constexpr float SHORTEST_FLICK_SECONDS = 0.7f;
constexpr float FLICK_SPEED_PER_SECOND = 3000;
constexpr Easing GLIDE_EASING = Easing::QuarticOut;
/// How much faster than its average that easing starts.
constexpr float GLIDE_START_SPEED = 4;

float flickSeconds(Vec2 velocity) {
    return SHORTEST_FLICK_SECONDS + glm::length(velocity) / FLICK_SPEED_PER_SECOND;
}

Vec2 limited(Vec2 vector, float longest) {
    const float length = glm::length(vector);
    return length > longest ? vector * (longest / length) : vector;
}

} // namespace

ScrollView* ScrollView::create() {
    return autoreleased(new ScrollView);
}

ScrollView::ScrollView() : container(Layout::create()), bar(autoreleased(new ScrollBar(*this))) {
    addChild(container);
    addChild(bar, std::numeric_limits<int>::max());
    setClippingEnabled(true);
    setTouchEnabled(true);
}

ScrollView::~ScrollView() = default;

void ScrollView::setInnerContainerSize(Size size) {
    wantedInnerSize = size;
    fitContainer(getContentSize());
}

Size ScrollView::getInnerContainerSize() const {
    return container->getContentSize();
}

void ScrollView::setContentSize(const Size& size) {
    fitContainer(size);
}

void ScrollView::fitContainer(Size view) {
    // The wish is kept apart from the result: with 300 wanted, a view of 400 gives 400, and
    // shrinking the view to 100 brings back 300.
    const Size inner(glm::max(wantedInnerSize.toVec2(), view.toVec2()));
    if (view == getContentSize() && inner == getInnerContainerSize())
        return;
    // y counts from the bottom, so a change in height has to move the container to hold its top
    // still. With a view of 100, growing from 300 to 500 gives -400 - (-200) = -200, and a
    // container at -200 goes to -400, still showing the top.
    const float rise = (view.height - inner.height) - (getContentSize().height - getInnerContainerSize().height);
    // The base version is named because the override would lead back here. Both sizes must be set
    // before the bounds are asked for below.
    Layout::setContentSize(view);
    container->setContentSize(inner);
    Vec2 shift{0, rise};
    // A running glide keeps its way from a shifted start. A drag may stay out of bounds until the
    // finger lifts; otherwise the container is put back within them.
    if (glide)
        glide->start += shift;
    else if (!drag)
        shift += getHowMuchOutOfBoundary(shift);
    setInnerContainerPosition(getInnerContainerPosition() + shift);
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    if (position == container->getPosition())
        return;
    container->setPosition(position);
    report(Event::ContainerMoved);
}

Vec2 ScrollView::getInnerContainerPosition() const {
    return container->getPosition();
}

void ScrollView::setScrollBarEnabled(bool enabled) {
    bar->setVisible(enabled);
}

bool ScrollView::isScrollBarEnabled() const {
    return bar->isVisible();
}

void ScrollView::setScrollBarPositionFromCorner(Vec2 margin) {
    bar->setMargin(margin);
}

void ScrollView::addEventListener(Listener listener) {
    if (listener)
        listeners.push_back(std::move(listener));
}

void ScrollView::report(Event event) {
    if (listeners.empty())
        return;
    keepUntilFrameEnd(this);
    for (std::size_t i = 0, count = listeners.size(); i < count; ++i)
        listeners[i](*this, event);
}

ScrollView::Range ScrollView::getScrollRange() const {
    return {(getContentSize() - getInnerContainerSize()).toVec2(), {0, 0}};
}

Vec2 ScrollView::getHowMuchOutOfBoundary(Vec2 addition) const {
    const Range range = getScrollRange();
    const Vec2 position = getInnerContainerPosition() + addition;
    // Zero within bounds. With a lower bound of -200, a container at -180 moved by -50 gives +30.
    return glm::clamp(position, range.low, range.high) - position;
}

Vec2 ScrollView::alongDirection(Vec2 vector) const {
    const auto scrolls = [this](Direction axis) { return direction == axis || direction == Direction::Both; };
    return {scrolls(Direction::Horizontal) ? vector.x : 0, scrolls(Direction::Vertical) ? vector.y : 0};
}

Vec2 ScrollView::destinationOf(Direction axis, float percent) {
    doLayout();
    const float share = percent > 0 ? std::min(percent, 100.f) / 100 : 0;
    const Size reach = getContentSize() - getInnerContainerSize();
    const Vec2 position = getInnerContainerPosition();
    return axis == Direction::Vertical ? Vec2(position.x, reach.height * (1 - share))
                                       : Vec2(reach.width * share, position.y);
}

void ScrollView::jumpToDestination(Vec2 position) {
    // A glide left running would overwrite the position on the next tick.
    stopAutoScroll();
    setInnerContainerPosition(position);
}

void ScrollView::jumpToPercentVertical(float percent) {
    jumpToDestination(destinationOf(Direction::Vertical, percent));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    jumpToDestination(destinationOf(Direction::Horizontal, percent));
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    const Vec2 destination = destinationOf(Direction::Vertical, percent);
    // The layout done for the destination may move the container, so the position is read after
    // it.
    startAutoScroll(destination - getInnerContainerPosition(), seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    const Vec2 destination = destinationOf(Direction::Horizontal, percent);
    startAutoScroll(destination - getInnerContainerPosition(), seconds, attenuated);
}

void ScrollView::startAutoScroll(Vec2 delta, float seconds, bool attenuated) {
    beginGlide(delta + getHowMuchOutOfBoundary(delta), seconds, attenuated);
}

void ScrollView::beginGlide(Vec2 delta, float seconds, bool attenuated) {
    glide = Glide{getInnerContainerPosition(), alongDirection(delta), seconds, attenuated};
}

void ScrollView::startAttenuatingAutoScroll(Vec2 delta, Vec2 initialVelocity) {
    const Vec2 excess = -getHowMuchOutOfBoundary(delta);
    // From -100 with a bound of -200, a delta of -300 has an excess of -200. With bounce the glide
    // carries -100 - 50 = -150, and takes half the time.
    const Vec2 carried = delta - excess + (bounces ? limited(excess * OVERSHOOT_SHARE, LONGEST_OVERSHOOT) : Vec2(0));
    // A glide that is cut short is as much quicker, so it still starts at the finger's speed.
    const float share = excess == Vec2(0) ? 1 : std::min(1.f, glm::length(carried) / glm::length(delta));
    beginGlide(carried, flickSeconds(initialVelocity) * share, true);
}

bool ScrollView::bounceBack() {
    constexpr float ROUNDING = 0.01f;
    const Vec2 way = alongDirection(getHowMuchOutOfBoundary());
    // Tiny remainders count as arrived, or rounding could start one bounce after another.
    if (glm::length(way) < ROUNDING)
        return false;
    beginGlide(way, BOUNCE_BACK_SECONDS, true);
    return true;
}

void ScrollView::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

void ScrollView::update(float seconds) {
    now += seconds;
    bar->advance(seconds, isScrolling() || isAutoScrolling());
    if (glide)
        advanceGlide(seconds);
}

void ScrollView::advanceGlide(float seconds) {
    constexpr float ROUNDING = 1e-4f;
    glide->elapsed += seconds;
    // Zero seconds arrive at once, without reaching the division.
    const bool arrives = !(glide->elapsed < glide->seconds - ROUNDING);
    const float progress = arrives ? 1 : glide->elapsed / glide->seconds;
    const Vec2 position =
        glide->start + glide->delta * (glide->attenuated ? applyEasing(GLIDE_EASING, progress) : progress);
    // Cleared before the move is reported, so that a listener may start a new glide; in that case
    // no end is reported. An overshoot first bounces back, and the end is reported when that glide
    // arrives.
    if (arrives)
        glide.reset();
    setInnerContainerPosition(position);
    if (arrives && !glide && !bounceBack())
        report(Event::AutoScrollEnded);
}

void ScrollView::onTouch(TouchPhase phase, const Touch& touch) {
    follow(phase, *this, touch);
}

void ScrollView::interceptTouchEvent(TouchPhase phase, Widget& sender, const Touch& touch) {
    follow(phase, sender, touch);
}

void ScrollView::follow(TouchPhase phase, const Widget& source, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        // A finger that comes down anew must have lifted unheard; any other finger has to wait.
        const bool taken = drag && (drag->touch == &touch || drag->touch->getId() != touch.getId());
        if (taken || !isTouchEnabled())
            return;
        // The first widget to report the touch becomes the source. Reports of the same touch from
        // others are ignored, so a move is not counted twice.
        drag = Drag{.source = &source, .touch = &touch, .lastPoint = convertToNodeSpace(touch.getLocation())};
        // Filled with the start, so a quick release does not measure from an empty sample.
        drag->trail.fill({drag->lastPoint, now});
        handlePressLogic(touch);
    } else if (!drag || drag->source != &source || drag->touch != &touch) {
        return;
    } else if (phase != TouchPhase::Moved) {
        handleReleaseLogic(touch);
        drag.reset();
    } else if (isEnabled()) {
        handleMoveLogic(touch);
    }
}

void ScrollView::handlePressLogic(const Touch&) {
    stopAutoScroll();
}

void ScrollView::handleMoveLogic(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.getLocation());
    // A mouse reports many moves in one frame; the last stands for them all.
    if (drag->trail.front().time != now)
        std::shift_right(drag->trail.begin(), drag->trail.end(), 1);
    drag->trail.front() = {point, now};

    Vec2 delta = alongDirection(point - drag->lastPoint);
    const float across = glm::length(point - drag->lastPoint - delta);
    // Small moves add up, as the last point stays put until the drag starts. In a vertical view a
    // move of 6 up and 3 across starts it; 6 up and 8 across does not.
    if (!drag->moving && glm::length(delta) < std::max(DRAG_THRESHOLD, across))
        return;
    drag->moving = true;
    drag->lastPoint = point;
    stopAutoScroll();
    const Vec2 pull = alongDirection(getHowMuchOutOfBoundary(delta));
    // With bounce, only the part past the end is halved: at 10 past it, a further 20 turns the
    // pull from -10 to -30, and the container moves 20 - 10 = 10. Without bounce, the pull stops
    // it at the end.
    delta += bounces ? (pull - alongDirection(getHowMuchOutOfBoundary())) * (1 - OVERSCROLL_FOLLOW) : pull;
    setInnerContainerPosition(getInnerContainerPosition() + delta);
}

void ScrollView::handleReleaseLogic(const Touch&) {
    if (bounceBack() || !inertia || !isScrolling() || !isEnabled())
        return;
    const Vec2 velocity = limited(releaseVelocity(), FASTEST_FLICK);
    // The distance makes the glide start at the finger's speed: 3000 units a second glide for 1.7
    // seconds over 3000 * 1.7 / 4 = 1275.
    if (glm::length(velocity) >= SLOWEST_FLICK)
        startAttenuatingAutoScroll(velocity * flickSeconds(velocity) / GLIDE_START_SPEED, velocity);
}

Vec2 ScrollView::releaseVelocity() const {
    const Sample& newest = drag->trail.front();
    // Samples run from new to old, so the last match is the oldest recent one. A finger that
    // rested longer than the memory matches none, which leaves zero seconds and no flick.
    Sample oldest = newest;
    for (const Sample& sample : drag->trail)
        if (now - sample.time <= FLICK_MEMORY_SECONDS)
            oldest = sample;
    const auto seconds = static_cast<float>(newest.time - oldest.time);
    return seconds > 0 ? alongDirection(newest.point - oldest.point) / seconds : Vec2(0);
}

} // namespace tessel
