#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "tessel/widgets/ListView.h"

#include <functional>

namespace cc {

/// The engine's list view, with three additions: only one list is dragged at a time, an overscroll can be left in
/// place up to a length, and the owner can decide how long and how far a flick glides.
class CustomListView : public CreateSimpleT<CustomListView, tessel::ListView> {
public:
    ~CustomListView() override;

    /// The function turns a flick's speed into the seconds that it glides. It switches custom attenuation on.
    virtual void setAttenuatingAutoScrollTimeFunc(std::function<float(float)>&& function);
    void setCustomAttenuation(bool on) { customAttenuation = on; }
    /// Counts only with custom attenuation, and when above 0.
    void setMaxItemsPerFlick(int count) { maxItemsPerFlick = count; }
    void setFlickTransform(std::function<tessel::Vec2(tessel::Vec2)> transform) {
        flickTransform = std::move(transform);
    }
    /// Also switches bouncing off.
    void setMaxOutOfBoundaryLength(int length);

    void startAutoScrollToDestination(tessel::Vec2 destination, float seconds, bool attenuated);
    /// The container position that puts the item's anchor on the view's; the present one when there is no such item.
    tessel::Vec2 getDestPositionByIndex(int index, tessel::Vec2 viewAnchor, tessel::Vec2 itemAnchor) const;
    /// Visits every item, so they may lie in any order. Null in an empty list.
    tessel::Widget* getClosestItemToPositionByTraverse(tessel::Vec2 position, tessel::Vec2 itemAnchor) const;

    void onExit() override;

protected:
    void handleMoveLogic(const tessel::Touch& touch) override;
    void handleReleaseLogic(const tessel::Touch& touch) override;
    tessel::Vec2 getHowMuchOutOfBoundary(tessel::Vec2 addition = {}) const override;
    void startAttenuatingAutoScroll(tessel::Vec2 delta, tessel::Vec2 initialVelocity) override;

private:
    void stopBeingDragged();
    bool isAnotherListDragged() const;
    int findItemAtAnchor(tessel::Vec2 anchor, tessel::Vec2 containerPosition) const;
    tessel::Vec2 snapFlick(tessel::Vec2 delta) const;

    static inline CustomListView* scrollingListView_ = nullptr;

    bool customAttenuation = false;
    std::function<float(float)> attenuationTime;
    int maxItemsPerFlick = -1;
    int maxOutOfBoundaryLength = 0;
    std::function<tessel::Vec2(tessel::Vec2)> flickTransform;
};

} // namespace cc
