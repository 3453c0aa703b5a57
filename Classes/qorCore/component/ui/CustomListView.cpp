/*
 * Adjusts the engine's dragging, overscroll and flicks. One pointer shared by all lists names the
 * list being dragged; moves in the others are ignored while it scrolls, and it is cleared on
 * release, on exit and on destruction. With custom attenuation, a flick is transformed, snapped to
 * an item and given its own duration before the engine scrolls.
 */
#include "qorCore/component/ui/CustomListView.h"

#include <algorithm>

namespace cc {

using tessel::Vec2;

CustomListView::~CustomListView() {
    // The shared pointer must not outlive the list that it names.
    stopBeingDragged();
}

void CustomListView::onExit() {
    ListView::onExit();
    stopBeingDragged();
}

void CustomListView::stopBeingDragged() {
    if (scrollingListView_ == this) {
        scrollingListView_ = nullptr;
    }
}

bool CustomListView::isAnotherListDragged() const {
    const CustomListView* other = scrollingListView_;
    // A list that has been disabled or no longer scrolls does not hold the others back, even if it
    // is still named.
    return other && other != this && other->isEnabled() && other->isScrolling();
}

void CustomListView::setAttenuatingAutoScrollTimeFunc(std::function<float(float)>&& function) {
    attenuationTime = std::move(function);
    customAttenuation = true;
}

void CustomListView::setMaxOutOfBoundaryLength(int length) {
    maxOutOfBoundaryLength = length;
    setBounceEnabled(false);
}

void CustomListView::startAutoScrollToDestination(Vec2 destination, float seconds, bool attenuated) {
    // The engine takes a distance, not a destination.
    startAutoScroll(destination - getInnerContainerPosition(), seconds, attenuated);
}

Vec2 CustomListView::getDestPositionByIndex(int index, Vec2 viewAnchor, Vec2 itemAnchor) const {
    const tessel::Widget* item = getItem(index);
    return item ? getItemDestination(*item, viewAnchor, itemAnchor) : getInnerContainerPosition();
}

tessel::Widget* CustomListView::getClosestItemToPositionByTraverse(Vec2 position, Vec2 itemAnchor) const {
    return getClosestItemToPosition(position, itemAnchor);
}

int CustomListView::findItemAtAnchor(Vec2 anchor, Vec2 containerPosition) const {
    // Turns the anchor's point in the view into container coordinates: in a view 300 wide with
    // anchor 0.5 and the container at -400, it is 150 + 400 = 550.
    return getIndex(getClosestItemToPositionByTraverse(getContentSize().toVec2() * anchor - containerPosition, anchor));
}

void CustomListView::handleMoveLogic(const tessel::Touch& touch) {
    if (isAnotherListDragged()) {
        return;
    }
    ListView::handleMoveLogic(touch);
    // Only a touch that really scrolls claims the drag; a mere press leaves the other lists free.
    if (isScrolling()) {
        scrollingListView_ = this;
    }
}

void CustomListView::handleReleaseLogic(const tessel::Touch& touch) {
    stopBeingDragged();
    ListView::handleReleaseLogic(touch);
}

Vec2 CustomListView::getHowMuchOutOfBoundary(Vec2 addition) const {
    const Vec2 wayBack = ListView::getHowMuchOutOfBoundary(addition);
    const auto allowed = static_cast<float>(std::max(maxOutOfBoundaryLength, 0));
    // Reports only what exceeds the allowed length, on each axis: with 50 allowed, 80 becomes 30,
    // -80 becomes -30 and 40 becomes 0. With a length of 0 or less, the engine's value is
    // unchanged.
    return wayBack - glm::clamp(wayBack, -allowed, allowed);
}

void CustomListView::startAttenuatingAutoScroll(Vec2 delta, Vec2 initialVelocity) {
    // Applies with or without custom attenuation.
    if (flickTransform) {
        delta = flickTransform(delta);
    }
    if (customAttenuation && attenuationTime) {
        // This path bypasses the engine's own flick handling, so the snapping is done here.
        startAutoScroll(snapFlick(delta), attenuationTime(glm::length(initialVelocity)), true);
    } else {
        ListView::startAttenuatingAutoScroll(delta, initialVelocity);
    }
}

Vec2 CustomListView::snapFlick(Vec2 delta) const {
    if (getMagneticType() == MagneticType::None || getItemCount() == 0) {
        return delta;
    }
    const Vec2 position = getInnerContainerPosition();
    const Vec2 anchor = getMagneticAnchor(delta);
    // The item that would lie at the anchor if the flick glided its full distance.
    int target = findItemAtAnchor(anchor, position + alongDirection(delta));
    if (maxItemsPerFlick > 0) {
        const int current = findItemAtAnchor(anchor, position);
        // With at most 2 items, a flick from item 4 towards 9 stops at 6, and one towards 1 stops
        // at 2. The result lies between two items found in the list, so it needs no further range
        // check.
        target = current + std::clamp(target - current, -maxItemsPerFlick, maxItemsPerFlick);
    }
    return getDestPositionByIndex(target, anchor, anchor) - position;
}

} // namespace cc
