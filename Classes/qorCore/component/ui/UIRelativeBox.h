#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "qorCore/component/ui/UIBase.h"
#include "qorCore/component/ui/UISourceControlData.h"

namespace cc {

/// Before its form first enters, it moves into a corner, to an edge or to the centre: of the window when it sits
/// directly in a form, otherwise of its parent, where it stays inside the window at the edges that it names.
class UIRelativeBox : public CreateSimpleT<UIRelativeBox, UIBase> {
public:
    using PositionType = UIAnchorType;

    UIRelativeBox(const std::string& form, const std::string& element, const UISourceControlData& data);

    virtual void setType(PositionType type) { positionType = type; }
    void reLocate();

    void onChildCreateComplete() override {}
    void beforeRunEnterAction() override;

private:
    /// The box's centre, in the world, at its place in an area of the world.
    tessel::Vec2 findCentreIn(const tessel::Rect& area) const;
    tessel::Vec2 keepInside(tessel::Vec2 centre, const tessel::Rect& window) const;
    bool hasKnownType() const;

    PositionType positionType = PositionType::Centre;
};

} // namespace cc
