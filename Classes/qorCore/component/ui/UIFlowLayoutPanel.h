#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "qorCore/component/ui/UIBase.h"
#include "qorCore/component/ui/UISourceControlData.h"
#include "qorCore/component/ui/WeakElement.h"

#include <vector>

namespace cc {

/// Flows its items into rows, left to right and top to bottom, wrapping at its width. It grows taller when the rows
/// need it, and never shrinks.
class UIFlowLayoutPanel : public CreateSimpleT<UIFlowLayoutPanel, UIBase> {
public:
    enum class FlowHorizontalLayoutType { Left = 0, Centre = 1, Right = 2 };
    enum class FlowVerticalLayoutType { Top = 0, Centre = 1, Bottom = 2 };

    UIFlowLayoutPanel(const std::string& form, const std::string& element, const UISourceControlData& data);
    UIFlowLayoutPanel(const tessel::Size& size, FlowHorizontalLayoutType horizontal, FlowVerticalLayoutType inRow,
                      FlowVerticalLayoutType ofRows, int horizontalSpacing, int verticalSpacing);

    void pushBack(UIBase* item);
    /// A removed item leaves the list at once and the scene on the next frame.
    void remove(UIBase* item);
    void remove(int index);
    void removeAll();

    /// Null for an index out of range, or an item that is no T.
    template <class T = UIBase*>
    T getItem(int index) const {
        return dynamic_cast<T>(findItem(index));
    }
    /// In layout order.
    std::vector<UIBase*> getItems() const;

    /// Switch it off before adding many items, then call `resumeAutoLayout`.
    void setAutoLayout(bool on) { autoLayout = on; }
    bool isAutoLayout() const { return autoLayout; }
    void resumeAutoLayout();
    void doLayout();

    void onChildCreateComplete() override;
    void onFormReadyLogic() override;

private:
    struct Row {
        std::vector<UIBase*> items;
        tessel::Size size;
    };

    UIBase* findItem(int index) const;
    std::vector<Row> buildRows() const;
    void placeRow(const Row& row, float top) const;
    void dismiss(UIBase* item);
    void layOutIfAutomatic();

    FlowHorizontalLayoutType horizontalAlignment = FlowHorizontalLayoutType::Left;
    FlowVerticalLayoutType rowAlignment = FlowVerticalLayoutType::Centre;
    FlowVerticalLayoutType blockAlignment = FlowVerticalLayoutType::Centre;
    bool autoLayout = true;
    std::vector<WeakElement<UIBase>> items;
    tessel::Vec2 spacing{0, 0};
};

} // namespace cc
