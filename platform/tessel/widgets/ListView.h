#pragma once

#include "tessel/widgets/ScrollView.h"

#include <vector>

namespace tessel {

/// A scroll view that lines its items up, from the top or from the left. It lays them out before the next frame,
/// jump or scroll after the list has changed. Anchors are fractions of the view's and of the item's size.
class ListView : public ScrollView {
public:
    /// Where items sit across the list.
    enum class Gravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };
    /// The place in the view at which an item comes to rest after a drag.
    enum class MagneticType { None, Center, BothEnds, Left, Right, Top, Bottom };

    static ListView* create();
    ListView();
    ~ListView() override;

    /// Indexes beyond the ends are held to them when inserting, and do nothing or give null otherwise.
    void pushBackCustomItem(Widget* item);
    virtual void insertCustomItem(Widget* item, int index);
    void removeItem(int index);
    void removeAllItems();
    /// Gives an item another index without taking it off the stage.
    void moveItem(int from, int to);
    Widget* getItem(int index) const;
    const std::vector<Ref<Widget>>& getItems() const { return items; }
    int getItemCount() const { return static_cast<int>(items.size()); }
    /// -1 for a widget that is no item.
    int getIndex(const Widget* item) const;

    void setDirection(Direction value) override;
    void setContentSize(const Size& size) override;
    void setGravity(Gravity value);
    void setItemsMargin(float margin);
    float getItemsMargin() const { return itemsMargin; }
    void setMagneticType(MagneticType type) { magneticType = type; }
    MagneticType getMagneticType() const { return magneticType; }
    /// Whether a magnetic list scrolls past its ends, so that its first and last item reach the magnet. On at first.
    void setMagneticAllowedOutOfBoundary(bool allowed) { magnetBeyondEnds = allowed; }
    /// The time that `scrollToItem` takes when none is given, and so the magnet too.
    void setScrollDuration(float seconds) { scrollDuration = seconds; }

    /// While off, the list leaves its items' positions and its container's size to its owner.
    void setLayoutEnabled(bool enabled);
    void doLayout() override;
    /// Lays out even when the list has not changed, as is needed after an item was resized.
    void forceDoLayout();

    void jumpToItem(int index, Vec2 viewAnchor, Vec2 itemAnchor);
    void scrollToItem(int index, Vec2 viewAnchor, Vec2 itemAnchor);
    void scrollToItem(int index, Vec2 viewAnchor, Vec2 itemAnchor, float seconds);
    /// The container position that puts the item's anchor on the view's; it may be out of bounds.
    Vec2 getItemDestination(const Widget& item, Vec2 viewAnchor, Vec2 itemAnchor) const;
    /// The item whose anchor is nearest to a point of the container; null in an empty list.
    Widget* getClosestItemToPosition(Vec2 point, Vec2 itemAnchor) const;
    Widget* getClosestItemToPositionInCurrentView(Vec2 viewAnchor, Vec2 itemAnchor) const;

    void visit(Renderer& renderer, const Mat4& parentTransform) override;

protected:
    void handleReleaseLogic(const Touch& touch) override;
    void startAttenuatingAutoScroll(Vec2 delta, Vec2 initialVelocity) override;
    Range getScrollRange() const override;

    /// The magnet's anchor, in view and item alike. With both ends, it is the end that `movement` scrolls towards.
    Vec2 getMagneticAnchor(Vec2 movement = {}) const;
    /// Scrolls the nearest item to the magnet, if there is one.
    void startMagneticScroll();

private:
    Vec2 reachableDestination(const Widget& item, Vec2 viewAnchor, Vec2 itemAnchor) const;

    std::vector<Ref<Widget>> items;
    Gravity gravity = Gravity::CenterVertical;
    MagneticType magneticType = MagneticType::None;
    float itemsMargin = 0;
    float scrollDuration = 0.5f;
    bool magnetBeyondEnds = true;
    bool layoutEnabled = true;
    bool layoutStale = false;
};

} // namespace tessel
