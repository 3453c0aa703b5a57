#pragma once

#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/ui/CustomListView.h"
#include "qorCore/component/ui/UIAniBox.h"
#include "tessel/render/Texture.h"
#include "tessel/scene/Sprite.h"
#include "tessel/text/Label.h"

#include <array>
#include <set>
#include <vector>

namespace cc {

/// The width of one item of a tab strip's paging list.
inline int designItemWidth = 960;

/// A strip of tabs joined to a row of pages. The selected tab is the wide one, and all slide when that changes. Tapping
/// a tab scrolls to its page, and swiping to a page selects its tab. A locked tab keeps its place but loses its page.
/// Every change takes effect in the next frame.
class UIDynamicCheckBoxGroup : public CreateSimpleT<UIDynamicCheckBoxGroup, UIBase> {
public:
    enum class TipNodePosType { Left, TopLeft, BottomLeft, Centre, Top, Bottom, Right, TopRight, BottomRight };

    /// One tab: its picture, label and decoration.
    struct DynamicControlNode : CreateSimpleT<DynamicControlNode, tessel::Node> {
        tessel::Ref<tessel::Sprite> sprite;
        tessel::Ref<tessel::Label> label;
        tessel::Ref<AniPlayer> decoration;
        tessel::Ref<tessel::Node> tipHolder;
        /// In the strip's space.
        tessel::Rect hitRect;
    };

    /// Whether the pages live in a paging list.
    static inline bool bTouchScroll = true;

    UIDynamicCheckBoxGroup(const std::string& form, const std::string& element, const UISourceControlData& data);
    /// Equal tabs over the block, without pictures or pages.
    UIDynamicCheckBoxGroup(const std::string& form, const std::string& element, int tabCount);

    // Tabs. An index that names none is ignored.

    void setCurLayerIndex(int tab);
    int getCurLayerIndex() const { return currentTab; }
    void setSelectionFunction(std::function<void(int tab)> function) { selectionFunction = std::move(function); }
    void setControlUnOpen(int tab);
    void removeControlUnOpen(int tab);
    bool isControlUnOpen(int tab) const { return lockedTabs.contains(tab); }
    DynamicControlNode* getTab(int tab) const;
    tessel::Sprite* getHighlight() const { return highlight; }

    /// The icon starts hidden.
    void setNodeTipIcon(UIAniBox* icon, int tab, int tag, TipNodePosType position);
    void setNodeTipIconPosOffset(int tab, int tag, const tessel::Vec2& offset);
    void showNodeTipIcon(int tab, int tag, bool show);
    UIAniBox* getTipIcon(int tab, int tag) const;

    // Pages.

    /// Builds the paging list and the pages that it lacks.
    void initScrollBase();
    /// Finds anew which item shows which tab's page, and jumps to the current one.
    void refreshFormLvMapInfo();
    void jumpToIndex(int tab);
    void setCurrentLayerByIndex(int tab, bool immediate);
    void setCurrentListViewIndex(int item);
    /// Null without pages.
    CustomListView* getPagingList() const { return pagingList; }

    void onChildCreateComplete() override;
    void onFormReadyLogic() override;
    void update(float seconds) override;
    void onExit() override;

private:
    enum TabState { UNSELECTED, SELECTED, LOCKED, STATE_COUNT };
    enum class LabelMode { Shown = 0, Hidden = 1, OnlySelected = 2, AllButSelected = 3 };

    /// What a tab looks like in one state.
    struct Look {
        tessel::Ref<tessel::Texture> texture;
        tessel::Vec2 decorationPosition{0, 0};
    };

    struct Page {
        std::string name;
        tessel::Ref<UIBase> form;
    };

    void readLooks(const UIControlFields& fields);
    void readSwitching(const UIControlFields& fields);
    void buildStrip(int tabCount);
    void addLabels(const UIControlFields& fields);
    void addDecorations(const UIControlFields& fields);
    void listenForTaps();
    void tapAt(const tessel::Vec2& location);

    TabState getState(int tab) const;
    float getSelectedWidth() const;
    float getUnselectedWidth() const;
    /// Its left edge is measured from the strip's.
    tessel::Rect getTabRect(int tab) const;
    /// Gives the tab the picture, label and hit rectangle of its state, and answers the scale that its picture needs.
    float dressTab(int tab);
    int getDecorationAction(int tab) const;
    void layOutTabs();
    void animateTab(int tab);
    void announceSelection();

    void createPagingList();
    void insertPageItem(int tab, int item);
    int findItemOfTab(int tab) const;
    int findItemInView() const;
    void onPagingEvent(tessel::ScrollView::Event event);
    void moveHighlightWithPages();

    std::array<Look, STATE_COUNT> looks;
    std::vector<int> decorationActions;
    LabelMode labelMode = LabelMode::Shown;
    float selectedWidthPercent = 0;
    float stripWidth = 0;
    tessel::Ref<tessel::Node> strip = tessel::Node::create();
    tessel::Ref<tessel::Sprite> highlight;
    std::vector<tessel::Ref<DynamicControlNode>> tabs;
    std::set<int> lockedTabs;
    int currentTab = 0;

    bool switchPending = false;
    bool keepsTouch = false;
    float switchSeconds = 0;
    float decorationSeconds = 0;
    UIEaseType tabEase{-1};
    UIEaseType decorationEase{-1};
    UIEaseType highlightEase{-1};
    int selectionActionId = NO_ACTION;
    std::function<void(int)> selectionFunction;

    std::vector<Page> pages;
    int pagingListZOrder = 0;
    tessel::Ref<CustomListView> pagingList;
    std::vector<int> tabOfItem;
    int currentPage = -1;
};

} // namespace cc
