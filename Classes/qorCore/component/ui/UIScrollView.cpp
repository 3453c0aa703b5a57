/*
 * Passes children on to the inner container of an engine scroll view and remembers them in
 * `items`, in the order in which they were added. `doLayout` arranges that list as a grid of equal
 * cells, filling one group across the scroll direction before it starts the next. Adding and
 * removing single children triggers it when `autoLayout` is on.
 */
#include "qorCore/component/ui/UIScrollView.h"

#include <algorithm>

namespace cc {

using tessel::Vec2;

UIScrollView::UIScrollView(const tessel::Size& size, Direction direction) : view(tessel::ScrollView::create()) {
    addChild(view);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    view->setDirection(direction);
    view->setBounceEnabled(true);
    view->setSwallowTouches(false);
}

void UIScrollView::addChild(tessel::Node* child, int zOrder, int tag) {
    // The scroll view itself is the one child that goes to the base class. Null, or a child that
    // already has a parent, is ignored.
    if (child == view) {
        UIBase::addChild(child, zOrder, tag);
    } else if (child && !child->getParent()) {
        view->getInnerContainer()->addChild(child, zOrder, tag);
        items.emplace_back(child);
        if (autoLayout) {
            doLayout();
        }
    }
}

void UIScrollView::removeChild(tessel::Node* child, bool withCleanup) {
    if (child == view) {
        UIBase::removeChild(child, withCleanup);
        return;
    }
    view->getInnerContainer()->removeChild(child, withCleanup);
    std::erase_if(items, [child](const auto& item) { return item == child; });
    if (autoLayout) {
        doLayout();
    }
}

void UIScrollView::removeAllChildrenWithCleanup(bool withCleanup) {
    view->getInnerContainer()->removeAllChildrenWithCleanup(withCleanup);
    items.clear();
}

// Items are not arranged again here; `doLayout` uses the new size when it next runs.
void UIScrollView::setContentSize(const tessel::Size& size) {
    UIBase::setContentSize(size);
    view->setContentSize(size);
}

void UIScrollView::doLayout() {
    // Drops items that left the container by another way than `removeChild`.
    std::erase_if(items, [this](const auto& item) { return item->getParent() != view->getInnerContainer(); });
    // Every item gets a cell of the largest item's size. Distances are from the container's top left corner.
    Vec2 cell{0, 0};
    for (const auto& item : items) {
        cell = glm::max(cell, item->getBoundingBox().size.toVec2());
    }
    const auto gap = static_cast<float>(spacing);
    const int along = getDirection() == Direction::Horizontal ? 0 : 1;
    const int across = 1 - along;
    const int count = static_cast<int>(items.size());
    // A count below 1 is treated as 1, which also rules out a division by zero.
    const int perGroup = std::max(itemsPerGroup, 1);
    // Three cells of 50 with a gap of 10 take 170. Zero cells give -10, which is why the offsets
    // below add the gap back: group 0 starts at 0 and group 1 at 60.
    const auto lengthOf = [&](int cells, int axis) { return static_cast<float>(cells) * (cell[axis] + gap) - gap; };

    Vec2 inner = getContentSize().toVec2();
    // The number of groups is rounded up, so 7 items in groups of 3 need 3. The container never
    // gets shorter than the view.
    inner[along] = std::max(inner[along], lengthOf(count / perGroup + (count % perGroup > 0), along));
    view->setInnerContainerSize(tessel::Size(inner));
    for (int i = 0; i < count; ++i) {
        const int group = i / perGroup;
        // Measured for each group, so an incomplete last group is aligned by its own free room. An
        // alignment value of 0 puts none of it in front, 1 half and 2 all.
        const float freeRoom = inner[across] - lengthOf(std::min(perGroup, count - group * perGroup), across);
        Vec2 centre = cell / 2.0f;
        centre[along] += lengthOf(group, along) + gap;
        centre[across] += lengthOf(i % perGroup, across) + gap + freeRoom * static_cast<float>(alignment) / 2;
        const Vec2 offCentre = items[i]->getPosition() - items[i]->getBoundingBox().getCenter();
        // An element's origin lies where its anchor type says, which its bounding box does not know.
        const auto* element = dynamic_cast<const UIBase*>(items[i].get());
        // Distances were counted from the top but positions count from the bottom: in a container
        // 300 high, a centre at 25 lands at y = 275.
        items[i]->setPosition(Vec2(centre.x, inner.y - centre.y) +
                              (element ? -element->getTouchRect().getCenter() : offCentre));
    }
}

} // namespace cc
