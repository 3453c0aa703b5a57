/*
 * Works out where the centre of the box belongs in world coordinates, with y pointing up, and
 * hands the resulting rectangle to `placeInRect`. The type read at construction supplies a
 * fraction for each axis, which `findCentreIn` applies to the window or to the parent's area.
 */
#include "qorCore/component/ui/UIRelativeBox.h"

#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/UIControlFields.h"
#include "tessel/loop/Director.h"

namespace cc {
namespace {

using tessel::Rect;
using tessel::Vec2;

enum Field { ENTER_ACTION = 0, POSITION_TYPE = 2 };

} // namespace

UIRelativeBox::UIRelativeBox(const std::string& form, const std::string& element, const UISourceControlData& data) {
    const UIControlFields fields(data);
    initFromBlock(form, element);
    readActionIds(fields, ENTER_ACTION);
    setType(fields.choice<PositionType>(POSITION_TYPE));
    hideIfBlockIsHidden();
}

void UIRelativeBox::beforeRunEnterAction() {
    reLocate();
    // The base class runs second, so that it finds the box already in its place.
    UIBase::beforeRunEnterAction();
}

bool UIRelativeBox::hasKnownType() const {
    return positionType >= PositionType::Centre && positionType <= PositionType::Right;
}

void UIRelativeBox::reLocate() {
    const UIBase* parent = getParentElement();
    if (!parent) {
        return;
    }
    // The view never crops the window, so under every fit policy this is all that can be seen.
    const Rect window{{0, 0}, tessel::Director::instance().getWinSize()};
    Vec2 centre = hasKnownType() ? findCentreIn(window) : window.origin;
    if (!parent->isForm()) {
        const tessel::Size& size = parent->getLayoutRect().size;
        // The parent's origin is its centre, so half its size is taken off to reach the lower left
        // corner.
        const Rect area{parent->convertToWorldSpace({0, 0}) - size.toVec2() / 2.0f, size};
        centre = hasKnownType() ? keepInside(findCentreIn(area), window) : Vec2(area.getMinX(), area.getMaxY());
    }
    placeInRect({Tools::ConvertPointFromGL(centre) - layoutRect.size.toVec2() / 2.0f, layoutRect.size});
}

Vec2 UIRelativeBox::findCentreIn(const Rect& area) const {
    const Vec2 extent = layoutRect.size.toVec2();
    // With an area from 0 to 1000 and a box 200 wide, fraction 0 gives 100, 0.5 gives 500 and 1
    // gives 900, so the box touches the edge from inside.
    return area.origin + (area.size.toVec2() - extent) * getAnchorFraction(positionType) + extent / 2.0f;
}

Vec2 UIRelativeBox::keepInside(Vec2 centre, const Rect& window) const {
    const Vec2 edge = getAnchorFraction(positionType);
    const Vec2 limit = findCentreIn(window);
    for (int axis : {0, 1}) {
        // An axis with any other fraction is not limited. For a left edge at -50 and a box 200
        // wide, the centre 50 is raised to the limit 100.
        if (edge[axis] == 0) {
            centre[axis] = std::max(centre[axis], limit[axis]);
        } else if (edge[axis] == 1) {
            centre[axis] = std::min(centre[axis], limit[axis]);
        }
    }
    return centre;
}

} // namespace cc
