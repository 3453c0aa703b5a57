#pragma once

#include "qorCore/component/ui/UIBase.h"
#include "tessel/widgets/ScrollView.h"

#include <vector>

namespace cc {

/// A scroll view made in code, anchored at its centre. Its children go into the scrolling container, where it lines
/// them up in groups along the direction unless auto layout is off.
class UIScrollView : public CreateT<UIScrollView, UIBase> {
public:
    using Direction = tessel::ScrollView::Direction;
    /// Where a group sits across the view: `Start` is the left or the top.
    enum class Alignment { Start = 0, Centre = 1, End = 2 };

    UIScrollView(const tessel::Size& size, Direction direction);

    tessel::ScrollView* getInnerScrollView() const { return view; }

    using UIBase::addChild;
    /// At z-order -1.
    void addChild(tessel::Node* child) { addChild(child, -1); }
    void addChild(tessel::Node* child, int zOrder, int tag) override;
    void removeChild(tessel::Node* child, bool withCleanup = true) override;
    void removeAllChildrenWithCleanup(bool withCleanup) override;
    void setContentSize(const tessel::Size& size) override;

    void setAutoLayout(bool on) { autoLayout = on; }
    void setSpacing(int value) { spacing = value; }
    void setItemsPerGroup(int count) { itemsPerGroup = count; }
    void setAlignment(Alignment value) { alignment = value; }
    void doLayout();

    void setDirection(Direction direction) { view->setDirection(direction); }
    Direction getDirection() const { return view->getDirection(); }
    void setInertiaScrollEnabled(bool enabled) { view->setInertiaScrollEnabled(enabled); }
    bool isInertiaScrollEnabled() const { return view->isInertiaScrollEnabled(); }
    void setBounceEnabled(bool enabled) { view->setBounceEnabled(enabled); }
    bool isBounceEnabled() const { return view->isBounceEnabled(); }
    void setInnerContainerSize(const tessel::Size& size) { view->setInnerContainerSize(size); }
    tessel::Size getInnerContainerSize() const { return view->getInnerContainerSize(); }
    void setInnerContainerPosition(const tessel::Vec2& position) { view->setInnerContainerPosition(position); }
    tessel::Vec2 getInnerContainerPosition() const { return view->getInnerContainerPosition(); }
    void setSwallowTouches(bool swallow) override { view->setSwallowTouches(swallow); }
    bool isSwallowTouches() const override { return view->isSwallowTouches(); }
    void setScrollBarEnabled(bool enabled) { view->setScrollBarEnabled(enabled); }
    bool isScrollBarEnabled() const { return view->isScrollBarEnabled(); }

private:
    tessel::Ref<tessel::ScrollView> view;
    std::vector<tessel::Ref<tessel::Node>> items;
    bool autoLayout = true;
    int spacing = 0;
    int itemsPerGroup = 1;
    Alignment alignment = Alignment::Centre;
};

} // namespace cc
