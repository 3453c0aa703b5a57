#pragma once

#include "qorCore/component/ui/CustomListView.h"
#include "qorCore/component/ui/PooledListGeometry.h"
#include "qorCore/component/ui/UIBase.h"
#include "qorCore/component/ui/UISourceControlData.h"

#include <deque>
#include <map>
#include <vector>

namespace cc {

class UIControlFields;

/// A scrolling list. Its editor children are its first rows, in z-order, and code can add more. In pooled mode it has
/// only about a screenful of row nodes, and binds them to data indexes as they scroll into view. It does not scroll
/// while a tutorial runs.
class UIListView : public CreateSimpleT<UIListView, UIBase> {
public:
    using CreateFunction = std::function<tessel::Node*()>;
    using BindFunction = std::function<void(tessel::Node* row, int index)>;

    static constexpr int DEFAULT_ITEM_TYPE = -1;

    /// Whether a list grows with the window when its control data does not say.
    static inline bool bListViewContentSizeIsAdapterScreen = false;
    static inline bool bListViewDefaultNotSwallowTouch = false;

    UIListView(const std::string& form, const std::string& element, const UISourceControlData& data);

    CustomListView* getInnerList() const { return list; }
    tessel::Layout* getInnerContainer() const { return list->getInnerContainer(); }
    void addEventListener(tessel::ScrollView::Listener listener) { list->addEventListener(std::move(listener)); }

    // Rows. Each is put into a wrapper of its size, which is given back; null gives null.

    tessel::Layout* pushBackCustomItem(UIBase* element);
    tessel::Layout* pushBackCustomItem(tessel::Node* node);
    /// The index is clamped.
    tessel::Layout* insertCustomItem(UIBase* element, int index);
    tessel::Layout* insertCustomItem(tessel::Node* node, int index);
    void removeAllItems();
    void forceDoLayout();

    /// Four queued tasks run in each frame, and the callback when none is left.
    void queueItemTask(std::function<void()> task);
    void setAllLoadedCallback(std::function<void()> callback) { allLoadedCallback = std::move(callback); }
    bool isLoadingAllItemComplete() const { return itemTasks.empty(); }

    // Scrolling. Anchors are fractions of the view's and of the item's size.

    void jumpToItem(int index, tessel::Vec2 viewAnchor, tessel::Vec2 itemAnchor);
    void scrollToItem(int index, float seconds, tessel::Vec2 viewAnchor, tessel::Vec2 itemAnchor);
    void jumpToPercent(float percent);
    void scrollToPercent(float percent, float seconds, bool attenuated);
    float getCurrentScrollPercent() const;

    // Pooled mode.

    /// Starts with `prototypeCount` row nodes for `itemCount` rows, and makes more when more are in view.
    void setUseItemPoolMode(bool pooled, bool keepPool, int prototypeCount, int itemCount, CreateFunction create,
                            BindFunction bind, int spareCount);
    /// Gives those rows nodes of their own kind and size, from the next `setUseItemPoolMode` on. Answers the type.
    int addItemType(const std::vector<int>& indexes, CreateFunction create);
    /// Changes the number of rows and keeps the view's relative position.
    void setItemPoolAllShowCount(int count);
    /// Every row in view is bound again in the next step.
    void forceRefreshInPoolMode();
    void clearDataInPoolMode();
    void itemPoolModeCreatePrototypeItem(int type);
    /// Adds empty wrappers for later default rows.
    void preAddLayoutItemsCount(int count);

    int getItemTypeByPosIndex(int index) const;
    /// The row's bottom or left edge in the container.
    float getItemContainerPosXorYByIndex(int index) const;
    int getItemIndexByContainerPos(tessel::Vec2 position) const;
    PooledListGeometry::Range getCurMinAndMaxIndex() const;
    float getLengthOfListview() const { return geometry.getLength(); }
    /// The node that shows the row now, or null.
    tessel::Node* getBoundNode(int index) const;

    // Placement.

    void adaptScreenSize();
    /// From now on each present row is visible only while it overlaps the view.
    void doSetAllChildDetectVisble();
    void setAnchorType(UIAnchorType type) override;
    void alignWith(bool vertical, UIBase* a, UIBase* b) override;
    void onChildCreateComplete() override;
    void onFormReadyLogic() override;

    void update(float seconds) override;
    void onExit() override;

private:
    static constexpr int UNBOUND = -1;

    /// A pooled row node in its wrapper.
    struct Slot {
        tessel::Ref<tessel::Layout> wrapper;
        int type = DEFAULT_ITEM_TYPE;
        int index = UNBOUND;
    };

    struct ItemType {
        CreateFunction create;
        tessel::Size size;
    };

    static tessel::Layout* createWrapper(const tessel::Size& size);
    static void placeByAnchor(UIBase& element);

    void growWithWindow();
    void createInnerList(const UIControlFields& fields);
    void followTutorial();
    void fitInnerList();
    tessel::Vec2 keepInBounds(tessel::Vec2 containerPosition) const;
    void runItemTasks();

    /// 0 for x, 1 for y.
    int getAxis() const;
    const ItemType& getItemType(int type) const;
    tessel::Layout* addPooledWrapper(const tessel::Size& size);
    void measureRows();
    void resetPooledContainer();
    bool fitPooledContainer();
    bool growPool(const PooledListGeometry::Range& rows);
    void stepPool();
    bool bindRow(int index);
    tessel::Rect getPooledRowRect(int index) const;
    static void releaseSlot(Slot& slot);

    tessel::Ref<CustomListView> list;
    std::deque<std::function<void()>> itemTasks;
    std::function<void()> allLoadedCallback;
    bool loadingItems = true;

    bool poolMode = false;
    bool keepsPool = false;
    bool refreshNeeded = false;
    tessel::ListView::Gravity gravity = tessel::ListView::Gravity::Left;
    PooledListGeometry geometry;
    ItemType defaultType;
    std::vector<ItemType> itemTypes;
    std::map<int, int> typeByIndex;
    BindFunction bindFunction;
    std::vector<Slot> slots;
    std::vector<tessel::Ref<tessel::Layout>> spareWrappers;
};

} // namespace cc
