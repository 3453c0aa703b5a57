/*
 * Shows many rows with few nodes. Setting up makes row nodes in hidden wrappers, each held by a
 * slot, and the geometry gets its row lengths from the sizes of those nodes. After that, stepPool
 * finds the rows in view, frees the slots that left it and binds free slots of the right type to
 * the rows that lack one. The geometry measures from the end of the container where row 0 lies,
 * while container coordinates start at the opposite end, so positions are converted by subtracting
 * from the container's length.
 */
#include "qorCore/component/ui/UIListView.h"

#include "qorCore/component/base/CallIfSet.h"
#include "qorCore/component/base/Lookup.h"

#include <algorithm>

namespace cc {
namespace {

using tessel::Size;
using tessel::Vec2;
using Gravity = tessel::ListView::Gravity;

/// The share of the free room across the list that lies to the left of a row, or below it.
float getCrossFraction(Gravity gravity, bool vertical) {
    // In a container 500 wide, a row of 300 leaves 200 free: Right puts it at 200,
    // CenterHorizontal at 100 and other gravities at 0.
    if (gravity == (vertical ? Gravity::CenterHorizontal : Gravity::CenterVertical)) {
        return 0.5f;
    }
    return (vertical ? gravity == Gravity::Right : gravity != Gravity::Bottom) ? 1 : 0;
}

} // namespace

// Old rows and pool data go first, because clearing also resets the mode, the geometry and the
// functions set next. Types from addItemType survive.
void UIListView::setUseItemPoolMode(bool pooled, bool keepPool, int prototypeCount, int itemCount,
                                    CreateFunction create, BindFunction bind, int spareCount) {
    removeAllItems();
    clearDataInPoolMode();
    poolMode = pooled;
    keepsPool = keepPool;
    geometry.count = std::max(itemCount, 0);
    geometry.margin = list->getItemsMargin();
    defaultType.create = std::move(create);
    bindFunction = std::move(bind);
    list->setCustomAttenuation(!pooled);
    // Pooled rows are positioned by bindRow, so the list's own layout must stay off.
    list->setLayoutEnabled(!pooled);

    for (int i = 0; i < prototypeCount; ++i) {
        itemPoolModeCreatePrototypeItem(DEFAULT_ITEM_TYPE);
    }
    // Comes after the prototypes, as a spare wrapper needs the default size that they measure.
    preAddLayoutItemsCount(spareCount);
    // One node for each index with a type of its own, so such a row never has to wait for
    // growPool, which makes default rows only.
    for (const auto& [index, type] : typeByIndex) {
        itemPoolModeCreatePrototypeItem(type);
    }
    list->forceDoLayout();
    if (pooled) {
        resetPooledContainer();
    }
}

// The type is its position in the list, so the second call answers 1. Its size stays zero until a
// node is made. Negative indexes are skipped, and an index that already has a type keeps it.
int UIListView::addItemType(const std::vector<int>& indexes, CreateFunction create) {
    const int type = static_cast<int>(itemTypes.size());
    itemTypes.push_back({std::move(create), {}});
    for (int index : indexes) {
        if (index >= 0) {
            typeByIndex.try_emplace(index, type);
        }
    }
    return type;
}

void UIListView::clearDataInPoolMode() {
    for (const Slot& slot : std::exchange(slots, {})) {
        // The position is looked up anew for each slot, since every removal shifts the items
        // behind it.
        list->removeItem(list->getIndex(slot.wrapper));
    }
    poolMode = false;
    refreshNeeded = false;
    geometry = {};
    defaultType = {};
    bindFunction = {};
    list->setLayoutEnabled(true);
}

// DEFAULT_ITEM_TYPE is outside the list and so leads to the default type, as does an unknown
// number.
const UIListView::ItemType& UIListView::getItemType(int type) const {
    return hasIndex(itemTypes, type) ? itemTypes[type] : defaultType;
}

int UIListView::getItemTypeByPosIndex(int index) const {
    return valueOr(findIn(typeByIndex, index), DEFAULT_ITEM_TYPE);
}

// Hidden until bindRow shows it.
tessel::Layout* UIListView::addPooledWrapper(const Size& size) {
    tessel::Layout* wrapper = createWrapper(size);
    wrapper->setSwallowTouches(false);
    wrapper->setVisible(false);
    list->pushBackCustomItem(wrapper);
    return wrapper;
}

void UIListView::preAddLayoutItemsCount(int count) {
    // Adds nothing while the default size is still zero.
    for (int i = 0; i < count && defaultType.size != Size{}; ++i) {
        spareWrappers.emplace_back(addPooledWrapper(defaultType.size));
    }
}

void UIListView::itemPoolModeCreatePrototypeItem(int type) {
    const bool isDefault = !hasIndex(itemTypes, type);
    // A copy, because a function that calls addItemType can move the stored one while it runs.
    const CreateFunction create = getItemType(type).create;
    tessel::Node* row = create ? create() : nullptr;
    if (!row) {
        return;
    }
    (isDefault ? defaultType : itemTypes[type]).size = row->getContentSize();
    // The new size must reach the geometry before rows are placed.
    measureRows();

    Slot slot{.wrapper = nullptr, .type = isDefault ? DEFAULT_ITEM_TYPE : type};
    if (isDefault && !spareWrappers.empty()) {
        slot.wrapper = spareWrappers.back();
        spareWrappers.pop_back();
    } else {
        slot.wrapper = addPooledWrapper(row->getContentSize());
    }
    slot.wrapper->addChild(row);
    if (auto* element = dynamic_cast<UIBase*>(row)) {
        placeByAnchor(*element);
    }
    slots.push_back(std::move(slot));
}

// Lengths are taken along the scroll axis only.
void UIListView::measureRows() {
    geometry.defaultLength = defaultType.size.toVec2()[getAxis()];
    for (const auto& [index, type] : typeByIndex) {
        geometry.specialLengths[index] = getItemType(type).size.toVec2()[getAxis()];
    }
}

float UIListView::getItemContainerPosXorYByIndex(int index) const {
    // In a vertical container 1000 high, a row that ends 250 below the top has its bottom edge at
    // y 750.
    return list->getInnerContainerSize().toVec2()[getAxis()] - geometry.getRowEnd(index);
}

int UIListView::getItemIndexByContainerPos(Vec2 position) const {
    return geometry.findRowEndingAt((list->getInnerContainerSize().toVec2() - position)[getAxis()]);
}

tessel::Rect UIListView::getPooledRowRect(int index) const {
    const Size& size = getItemType(getItemTypeByPosIndex(index)).size;
    Vec2 origin = (list->getInnerContainerSize() - size).toVec2() * getCrossFraction(gravity, getAxis() == 1);
    // Sets both axes from the gravity; the next line replaces the scroll axis.
    origin[getAxis()] = getItemContainerPosXorYByIndex(index);
    return {origin, size};
}

PooledListGeometry::Range UIListView::getCurMinAndMaxIndex() const {
    // For a container 1000 high and a view of 600, y -400 gives rows from 0 to 600, the top of the
    // list, and y 0 gives 400 to 1000.
    const float viewEnd = (list->getInnerContainerSize().toVec2() + list->getInnerContainerPosition())[getAxis()];
    return geometry.findRowsBetween(viewEnd - list->getContentSize().toVec2()[getAxis()], viewEnd);
}

tessel::Node* UIListView::getBoundNode(int index) const {
    const auto slot = std::ranges::find(slots, index, &Slot::index);
    // Free slots carry UNBOUND as their index, so asking for that value would find one of them.
    if (index == UNBOUND || slot == slots.end() || slot->wrapper->getChildrenCount() == 0) {
        return nullptr;
    }
    return slot->wrapper->getChildren().front();
}

void UIListView::setItemPoolAllShowCount(int count) {
    const float oldLength = list->getInnerContainerSize().toVec2()[getAxis()];
    geometry.count = std::max(count, 0);
    if (!poolMode) {
        return;
    }
    Vec2 offset = list->getInnerContainerPosition();
    if (oldLength != 0) {
        // When the length doubles from 1000 to 2000, an offset of -400 becomes -800. It is clamped
        // only after the container has its new size, on which the bounds depend.
        offset[getAxis()] *= geometry.getLength() / oldLength;
    }
    fitPooledContainer();
    list->setInnerContainerPosition(keepInBounds(offset));
    refreshNeeded = true;
}

void UIListView::resetPooledContainer() {
    fitPooledContainer();
    // Puts a vertical list at its top, where row 0 is.
    list->setInnerContainerPosition({0, list->getContentSize().height - list->getInnerContainerSize().height});
    refreshNeeded = true;
}

// The container is never smaller than the view, which keepInBounds relies on. True means the size
// changed, and rows already placed must be bound again.
bool UIListView::fitPooledContainer() {
    Vec2 extent = list->getContentSize().toVec2();
    extent[getAxis()] = std::max(extent[getAxis()], geometry.getLength());
    if (Size(extent) == list->getInnerContainerSize()) {
        return false;
    }
    list->setInnerContainerSize(Size(extent));
    return true;
}

bool UIListView::growPool(const PooledListGeometry::Range& rows) {
    const auto typedRows = std::distance(typeByIndex.lower_bound(rows.first), typeByIndex.upper_bound(rows.last));
    // The default rows in view. For rows 3 to 8 of 20, one of them typed, it is 9 - 3 - 1 = 5. At
    // most one node is made in a step, so a large view fills over several.
    const auto needed = std::min(rows.last + 1, geometry.count) - rows.first - typedRows;
    const std::size_t before = slots.size();
    if (std::ranges::count(slots, DEFAULT_ITEM_TYPE, &Slot::type) < needed) {
        itemPoolModeCreatePrototypeItem(DEFAULT_ITEM_TYPE);
    }
    return slots.size() != before;
}

void UIListView::forceRefreshInPoolMode() {
    std::ranges::for_each(slots, releaseSlot);
}

void UIListView::releaseSlot(Slot& slot) {
    slot.index = UNBOUND;
    slot.wrapper->setVisible(false);
}

// Growing comes first because a new node can change the row size, and with it the container. The
// range is then read again, as both may have moved it.
void UIListView::stepPool() {
    refreshNeeded |= growPool(getCurMinAndMaxIndex());
    refreshNeeded |= fitPooledContainer();
    if (std::exchange(refreshNeeded, false)) {
        forceRefreshInPoolMode();
    }
    const auto [first, last] = getCurMinAndMaxIndex();
    for (Slot& slot : slots) {
        // Freed before binding, so that a row scrolling in can use the slot in the same step.
        if (slot.index < first || slot.index > last) {
            releaseSlot(slot);
        }
    }
    for (int index = std::min(last, geometry.count - 1); index >= first; --index) {
        if (std::ranges::count(slots, index, &Slot::index) == 0 && !bindRow(index)) {
            // No slot of that type is free; the rows left over are tried again in the next step.
            break;
        }
    }
}

bool UIListView::bindRow(int index) {
    const int type = getItemTypeByPosIndex(index);
    const auto slot =
        std::ranges::find_if(slots, [type](const Slot& s) { return s.index == UNBOUND && s.type == type; });
    if (slot == slots.end()) {
        return false;
    }
    // Set before getBoundNode, which finds the slot by this index.
    slot->index = index;
    slot->wrapper->setPosition(getPooledRowRect(index).origin);
    slot->wrapper->setVisible(true);
    if (const tessel::Ref<tessel::Node> row = getBoundNode(index)) {
        callIfSet(bindFunction, row, index);
    }
    return true;
}

} // namespace cc
