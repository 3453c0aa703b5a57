/*
 * Keeps an ordered list of items beside the container's children, places them in a row or column,
 * and steers scrolling so that items come to rest at a magnet. Changes only mark the layout stale;
 * `doLayout` does the work once, before a visit, jump or scroll needs positions. Destinations are
 * container positions, found from an item's bounding box and held to `getScrollRange`. A throw is
 * redirected to an item before it starts, and a release that sets off no scroll is snapped
 * afterwards.
 */
#include "tessel/widgets/ListView.h"

#include <glm/common.hpp>

#include <algorithm>

namespace tessel {
namespace {

/// The point of an item that an anchor names, in the container.
Vec2 pointOf(const Widget& item, Vec2 anchor) {
    const Rect box = item.getBoundingBox();
    return box.origin + box.size.toVec2() * anchor;
}

/// Where items sit across the list, from 0 at the left or bottom to 1. A gravity of the other axis is the start.
float shareAcross(ListView::Gravity gravity, bool horizontal) {
    using enum ListView::Gravity;
    // The upward axis makes 1 the top. The default gravity, `CenterVertical`, belongs to the other
    // axis in a vertical list and so means left there.
    if (horizontal)
        return gravity == Bottom ? 0 : gravity == CenterVertical ? 0.5f : 1;
    return gravity == Right ? 1 : gravity == CenterHorizontal ? 0.5f : 0;
}

} // namespace

ListView* ListView::create() {
    return autoreleased(new ListView);
}

ListView::ListView() = default;
ListView::~ListView() = default;

void ListView::pushBackCustomItem(Widget* item) {
    insertCustomItem(item, getItemCount());
}

void ListView::insertCustomItem(Widget* item, int index) {
    // A widget that already has a parent is ignored, so it must be taken off that one first.
    if (!item || item->getParent())
        return;
    items.emplace(items.begin() + std::clamp(index, 0, getItemCount()), item);
    layoutStale = true;
    getInnerContainer()->addChild(item);
}

void ListView::removeItem(int index) {
    // The local reference keeps the item alive after the list lets go of it, until it has left its
    // parent.
    if (const Ref<Widget> item = getItem(index)) {
        items.erase(items.begin() + index);
        layoutStale = true;
        item->removeFromParent();
    }
}

void ListView::removeAllItems() {
    while (!items.empty())
        removeItem(getItemCount() - 1);
}

void ListView::moveItem(int from, int to) {
    if (const Ref<Widget> item = getItem(from)) {
        items.erase(items.begin() + from);
        // `to` counts in the list without the item: moving 0 to 2 in A, B, C leaves B, C, and then
        // gives B, C, A.
        items.insert(items.begin() + std::clamp(to, 0, getItemCount()), item);
        layoutStale = true;
    }
}

Widget* ListView::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? items[index].get() : nullptr;
}

int ListView::getIndex(const Widget* item) const {
    const auto found = std::ranges::find(items, item, &Ref<Widget>::get);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void ListView::setDirection(Direction value) {
    ScrollView::setDirection(value);
    layoutStale = true;
}

void ListView::setContentSize(const Size& size) {
    // Compared before the base class stores the new size, and combined with `|=` so that an
    // earlier change is not forgotten.
    layoutStale |= size != getContentSize();
    ScrollView::setContentSize(size);
}

void ListView::setGravity(Gravity value) {
    gravity = value;
    layoutStale = true;
}

void ListView::setItemsMargin(float margin) {
    itemsMargin = margin;
    layoutStale = true;
}

void ListView::setLayoutEnabled(bool enabled) {
    layoutEnabled = enabled;
    layoutStale = true;
}

void ListView::forceDoLayout() {
    layoutStale = true;
    doLayout();
}

void ListView::doLayout() {
    if (!layoutStale || !layoutEnabled)
        return;
    layoutStale = false;
    const bool horizontal = getDirection() == Direction::Horizontal;
    const int along = horizontal ? 0 : 1;
    Vec2 inner = getContentSize().toVec2();
    // Starts one margin short because every item adds one: three items of 50 with a margin of 10
    // make 170. An empty list falls back to the view's size below.
    float length = -itemsMargin;
    for (const Widget* item : items)
        length += item->getBoundingBox().size.toVec2()[along] + itemsMargin;
    inner[along] = std::max(inner[along], length);

    float passed = 0;
    for (Widget* item : items) {
        const Rect box = item->getBoundingBox();
        Vec2 corner = (inner - box.size.toVec2()) * shareAcross(gravity, horizontal);
        // A column fills downwards from the container's top. With a height of 200 those three
        // items get their lower edges at 150, 90 and 30.
        corner[along] = horizontal ? passed : inner.y - passed - box.size.height;
        // The corner is where the bounding box should start; adding the distance from box to
        // position makes this work for any anchor point.
        item->setPosition(corner + (item->getPosition() - box.origin));
        passed += box.size.toVec2()[along] + itemsMargin;
    }
    setInnerContainerSize(Size(inner));
}

void ListView::visit(Renderer& renderer, const Mat4& parentTransform) {
    doLayout();
    ScrollView::visit(renderer, parentTransform);
}

Vec2 ListView::getItemDestination(const Widget& item, Vec2 viewAnchor, Vec2 itemAnchor) const {
    // The view's point minus the item's point: an item centred at 55 reaches the middle of a view
    // 200 high when the container is at 45.
    return getContentSize().toVec2() * viewAnchor - pointOf(item, itemAnchor);
}

Vec2 ListView::reachableDestination(const Widget& item, Vec2 viewAnchor, Vec2 itemAnchor) const {
    const Range range = getScrollRange();
    return glm::clamp(getItemDestination(item, viewAnchor, itemAnchor), range.low, range.high);
}

void ListView::jumpToItem(int index, Vec2 viewAnchor, Vec2 itemAnchor) {
    // Positions may be out of date after a change, and the destination is computed from them.
    doLayout();
    if (const Widget* item = getItem(index))
        jumpToDestination(reachableDestination(*item, viewAnchor, itemAnchor));
}

void ListView::scrollToItem(int index, Vec2 viewAnchor, Vec2 itemAnchor) {
    scrollToItem(index, viewAnchor, itemAnchor, scrollDuration);
}

void ListView::scrollToItem(int index, Vec2 viewAnchor, Vec2 itemAnchor, float seconds) {
    doLayout();
    // `startAutoScroll` takes a distance, so the current position is subtracted from the
    // destination.
    if (const Widget* item = getItem(index))
        startAutoScroll(reachableDestination(*item, viewAnchor, itemAnchor) - getInnerContainerPosition(), seconds,
                        true);
}

Widget* ListView::getClosestItemToPosition(Vec2 point, Vec2 itemAnchor) const {
    const auto distance = [&](const Ref<Widget>& item) { return glm::distance(pointOf(*item, itemAnchor), point); };
    return items.empty() ? nullptr : std::ranges::min_element(items, {}, distance)->get();
}

Widget* ListView::getClosestItemToPositionInCurrentView(Vec2 viewAnchor, Vec2 itemAnchor) const {
    // Subtracting the container's position turns a point of the view into one of the container.
    return getClosestItemToPosition(getContentSize().toVec2() * viewAnchor - getInnerContainerPosition(), itemAnchor);
}

Vec2 ListView::getMagneticAnchor(Vec2 movement) const {
    switch (magneticType) {
    case MagneticType::BothEnds:
        // A container moving left brings the right end closer, and one moving up brings the bottom
        // closer. Without movement the answer is the left or the top.
        if (getDirection() == Direction::Horizontal)
            return {movement.x < 0 ? 1 : 0, 0.5f};
        return {0.5f, movement.y > 0 ? 0 : 1};
    case MagneticType::Left: return {0, 0.5f};
    case MagneticType::Right: return {1, 0.5f};
    case MagneticType::Top: return {0.5f, 1};
    case MagneticType::Bottom: return {0.5f, 0};
    default: return {0.5f, 0.5f};
    }
}

ScrollView::Range ListView::getScrollRange() const {
    Range range = ScrollView::getScrollRange();
    const bool hasOneMagnet = magneticType != MagneticType::None && magneticType != MagneticType::BothEnds;
    // Stale positions cannot give a range, so the ordinary one serves until the next layout.
    if (!hasOneMagnet || !magnetBeyondEnds || items.empty() || layoutStale)
        return range;
    const Vec2 anchor = getMagneticAnchor();
    const Vec2 first = alongDirection(getItemDestination(*items.front(), anchor, anchor));
    const Vec2 last = alongDirection(getItemDestination(*items.back(), anchor, anchor));
    // The order depends on the axis: the first item of a column needs the lowest container
    // position, the first of a row the highest.
    return {glm::min(first, last), glm::max(first, last)};
}

void ListView::handleReleaseLogic(const Touch& touch) {
    ScrollView::handleReleaseLogic(touch);
    // If the base class has started a scroll, it is left to finish; a snap now would replace it.
    if (!isAutoScrolling())
        startMagneticScroll();
}

void ListView::startMagneticScroll() {
    if (magneticType == MagneticType::None)
        return;
    const Vec2 anchor = getMagneticAnchor();
    // In an empty list the closest item is null, its index is -1, and the scroll does nothing.
    scrollToItem(getIndex(getClosestItemToPositionInCurrentView(anchor, anchor)), anchor, anchor);
}

void ListView::startAttenuatingAutoScroll(Vec2 delta, Vec2 initialVelocity) {
    const bool staysInBounds = alongDirection(getHowMuchOutOfBoundary(delta)) == Vec2(0);
    if (magneticType != MagneticType::None && !items.empty() && staysInBounds) {
        const Vec2 anchor = getMagneticAnchor(delta);
        const Vec2 position = getInnerContainerPosition();
        // Chooses the item nearest the magnet at the place where the throw would have ended, not
        // where it begins. The distance is then changed to stop exactly there, within the range,
        // while the velocity is passed on as it came.
        const Widget* item = getClosestItemToPosition(getContentSize().toVec2() * anchor - (position + delta), anchor);
        delta = reachableDestination(*item, anchor, anchor) - position;
    }
    ScrollView::startAttenuatingAutoScroll(delta, initialVelocity);
}

} // namespace tessel
