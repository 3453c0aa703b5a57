/*
 * Arranges child elements in wrapped rows around the panel's centre. Items come from the form's
 * children in z-order or from `pushBack`, and are held weakly, so those that have died drop out of
 * the next layout. `doLayout` has `buildRows` split the living items into rows, aligns the block
 * of rows vertically and lets `placeRow` set the items of each row. Adding and removing single
 * items lays out again only while `autoLayout` is on, whereas the form callbacks and
 * `resumeAutoLayout` always do.
 */
#include "qorCore/component/ui/UIFlowLayoutPanel.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/ui/UIControlFields.h"

#include <algorithm>

namespace cc {
namespace {

enum Field {
    ENTER_ACTION = 0,
    HORIZONTAL_SPACING = 2,
    VERTICAL_SPACING,
    HORIZONTAL_ALIGNMENT,
    ROW_ALIGNMENT,
    BLOCK_ALIGNMENT
};

/// How much of the free room lies before the content: none, half or, for any other value, all of it.
template <class Alignment>
float roomBefore(Alignment alignment, float freeRoom) {
    // The room can be negative when the content is larger than the panel: -10 gives -5 for
    // `Centre`, so the content starts 5 beyond the edge.
    if (static_cast<int>(alignment) == 0) {
        return 0;
    }
    return alignment == Alignment::Centre ? freeRoom / 2 : freeRoom;
}

} // namespace

UIFlowLayoutPanel::UIFlowLayoutPanel(const std::string& form, const std::string& element,
                                     const UISourceControlData& data) {
    const UIControlFields fields(data);
    initFromBlock(form, element);
    readActionIds(fields, ENTER_ACTION);
    spacing = {fields.decimal(HORIZONTAL_SPACING), fields.decimal(VERTICAL_SPACING)};
    horizontalAlignment = fields.choice<FlowHorizontalLayoutType>(HORIZONTAL_ALIGNMENT);
    rowAlignment = fields.choice<FlowVerticalLayoutType>(ROW_ALIGNMENT);
    // Data without this field keeps the default, `Centre`.
    if (fields.has(BLOCK_ALIGNMENT)) {
        blockAlignment = fields.choice<FlowVerticalLayoutType>(BLOCK_ALIGNMENT);
    }
    hideIfBlockIsHidden();
}

UIFlowLayoutPanel::UIFlowLayoutPanel(const tessel::Size& size, FlowHorizontalLayoutType horizontal,
                                     FlowVerticalLayoutType inRow, FlowVerticalLayoutType ofRows, int horizontalSpacing,
                                     int verticalSpacing)
    : horizontalAlignment(horizontal), rowAlignment(inRow), blockAlignment(ofRows),
      spacing(horizontalSpacing, verticalSpacing) {
    setUIElementName("codeCreate", "codeCreate");
    layoutRect = {{0, 0}, size};
    setContentSize(size);
    placeAt(layoutRect.getCenter());
}

void UIFlowLayoutPanel::onChildCreateComplete() {
    const std::vector<UIBase*> sorted = getChildElementsByZOrder();
    items.assign(sorted.begin(), sorted.end());
    for (UIBase* item : sorted) {
        // `placeRow` computes the centre of each item, so the items must be anchored there.
        item->setAnchorType(UIAnchorType::Centre);
    }
    doLayout();
}

void UIFlowLayoutPanel::onFormReadyLogic() {
    UIBase::onFormReadyLogic();
    doLayout();
}

void UIFlowLayoutPanel::pushBack(UIBase* item) {
    if (!item) {
        return;
    }
    items.emplace_back(item);
    addElement(item);
    item->setAnchorType(UIAnchorType::Centre);
    layOutIfAutomatic();
}

void UIFlowLayoutPanel::remove(UIBase* item) {
    // An element that is not in the list is left untouched, and is not taken from its parent
    // either.
    if (item && std::erase_if(items, [item](const auto& entry) { return entry.get() == item; }) > 0) {
        dismiss(item);
        layOutIfAutomatic();
    }
}

void UIFlowLayoutPanel::remove(int index) {
    if (UIBase* item = findItem(index)) {
        // The item stays in the scene until the posted removal runs, so it is hidden now. The
        // overload that takes a pointer does not hide it.
        item->setVisible(false);
        remove(item);
    } else {
        layOutIfAutomatic();
    }
}

void UIFlowLayoutPanel::removeAll() {
    for (UIBase* item : getItems()) {
        dismiss(item);
    }
    items.clear();
}

void UIFlowLayoutPanel::dismiss(UIBase* item) {
    // The weak handle covers an item that is destroyed before the posted step runs.
    post([leaving = WeakElement(item)] {
        if (leaving) {
            leaving->removeFromParent();
        }
    });
}

std::vector<UIBase*> UIFlowLayoutPanel::getItems() const {
    return stillAlive(items);
}

// The index counts living items only, so it can differ from the position in `items`.
UIBase* UIFlowLayoutPanel::findItem(int index) const {
    const std::vector<UIBase*> alive = getItems();
    return valueOr(findAt(alive, index), nullptr);
}

void UIFlowLayoutPanel::resumeAutoLayout() {
    autoLayout = true;
    doLayout();
}

void UIFlowLayoutPanel::layOutIfAutomatic() {
    if (autoLayout) {
        doLayout();
    }
}

std::vector<UIFlowLayoutPanel::Row> UIFlowLayoutPanel::buildRows() const {
    std::vector<Row> rows;
    for (UIBase* item : getItems()) {
        const tessel::Size& size = item->getContentSize();
        // An exact fit stays in the row: at width 300 and spacing 10, items of 140 and 150 share
        // one, and a third of 100 starts the next. An item wider than the panel gets a row to
        // itself.
        if (rows.empty() || rows.back().size.width + spacing.x + size.width > getContentSize().width) {
            rows.push_back({{item}, size});
        } else {
            Row& row = rows.back();
            row.items.push_back(item);
            row.size = {row.size.width + spacing.x + size.width, std::max(row.size.height, size.height)};
        }
    }
    return rows;
}

void UIFlowLayoutPanel::doLayout() {
    const std::vector<Row> rows = buildRows();
    // Starting one gap below zero cancels the gap added after the last row: heights 40 and 60 with
    // spacing 10 give -10 + 50 + 70 = 110.
    float totalHeight = -spacing.y;
    for (const Row& row : rows) {
        totalHeight += row.size.height + spacing.y;
    }
    const tessel::Size panel = getContentSize();
    // Y grows upwards from the panel's centre. With a height of 200 and that total of 110,
    // `Centre` leaves 45 above, so the rows run from 55 down to -55.
    float top = panel.height / 2 - roomBefore(blockAlignment, panel.height - totalHeight);
    for (const Row& row : rows) {
        placeRow(row, top);
        top -= row.size.height + spacing.y;
    }
    if (totalHeight > panel.height) {
        setContentSize({panel.width, totalHeight});
    }
}

void UIFlowLayoutPanel::placeRow(const Row& row, float top) const {
    const float panelWidth = getContentSize().width;
    // For a panel 300 wide and a centred row of 200, this is -150 + 50 = -100, and a first item 80
    // wide has its centre at -60.
    float left = -panelWidth / 2 + roomBefore(horizontalAlignment, panelWidth - row.size.width);
    for (UIBase* item : row.items) {
        const tessel::Size& size = item->getContentSize();
        item->placeAt(
            {left + size.width / 2, top - roomBefore(rowAlignment, row.size.height - size.height) - size.height / 2});
        left += size.width + spacing.x;
    }
}

} // namespace cc
