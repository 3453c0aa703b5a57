/*
 * Turns the layout rectangles of blocks into node positions and sizes. Rectangles count y
 * downwards from the top while nodes count it upwards, so points are converted before they are
 * placed. An element is first placed from its block, and may then be moved or resized for the
 * layout scale, for its alignment to the window or parent, or for its anchor. The steps share
 * layoutRect and layoutPosition, which later steps and the enter action read back.
 */
#include "qorCore/component/ui/UIBase.h"

#include "app/host/QorSDK.h"
#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/loop/Director.h"
#include "tessel/loop/View.h"

#include <array>
#include <cmath>

namespace cc {
namespace {

using tessel::Rect;
using tessel::Size;
using tessel::Vec2;

/// The bits of a block's alignment value: which distance to the window the element keeps.
enum AlignmentFlag {
    ALIGN_LEFT = 1,
    ALIGN_CENTRE = 2,
    ALIGN_RIGHT = 4,
    ALIGN_BELOW_NOTCH = 8,
    ALIGN_MIDDLE = 16,
    ALIGN_BOTTOM = 32,
    ALIGN_TOP = 64,
};
// As a bit pattern -1 has every flag set, so it must be compared for before the flags are tested;
// otherwise it would pass as left-aligned.
constexpr int NO_ALIGNMENT = -1;
constexpr float NOTCH_HEIGHT = 70;

/// `excess` is how much larger the reference is than the design.
float alignAcross(int flags, float x, float excess) {
    // The first matching flag wins. With a design width of 1000 and a reference of 1200 the excess
    // is 200, so x = 300 stays 300 on the left, becomes 400 in the centre and 500 on the right.
    // Without a horizontal flag the result is 0.
    if (flags & ALIGN_LEFT) {
        return x;
    }
    if (flags & ALIGN_CENTRE) {
        return x + excess / 2;
    }
    return flags & ALIGN_RIGHT ? x + excess : 0;
}

// Here y still counts downwards, so the bottom takes the whole excess. The notch flag is tested
// first: y = 100 becomes 170 on a device with a notch and stays 100 on others.
float alignDown(int flags, float y, float excess) {
    if (flags & ALIGN_BELOW_NOTCH) {
        return QorSDK::hasNotch() ? y + NOTCH_HEIGHT : y;
    }
    if (flags & ALIGN_TOP) {
        return y;
    }
    if (flags & ALIGN_MIDDLE) {
        return y + excess / 2;
    }
    return flags & ALIGN_BOTTOM ? y + excess : 0;
}

} // namespace

// The table is indexed by the enum's value, so its order must follow UIAnchorType. Here y counts
// upwards: {0, 1} is the top left corner. A value outside the table gives the centre.
Vec2 UIBase::getAnchorFraction(UIAnchorType type) {
    static const std::array<Vec2, 9> fractions{
        {{0.5f, 0.5f}, {0, 1}, {0, 0}, {1, 1}, {1, 0}, {0.5f, 1}, {0.5f, 0}, {0, 0.5f}, {1, 0.5f}}};
    return valueOr(findAt(fractions, static_cast<int>(type)), fractions.front());
}

void UIBase::initFromBlock(const std::string& form, const std::string& element) {
    setUIElementName(form, element);
    layoutZOrder = getBlockValue(FormDataType::ZOrder);
    setLocalZOrder(layoutZOrder);
    // placeInRect fills layoutRect, whose size the next line needs.
    placeInRect(UIManager::getInstance().getBlockRect(form, element));
    setContentSize(layoutRect.size);
}

void UIBase::hideIfBlockIsHidden() {
    if (getBlockValue(FormDataType::Hidden) == 1) {
        setVisible(false);
    }
}

// The parent goes first because toParentSpace converts a child's point through its parent, which
// must already be in place.
void UIBase::onFormReady() {
    onFormReadyLogic();
    forEachChildElement(&UIBase::onFormReady);
}

void UIBase::onFormReadyLogic() {
    if (getPlacement() == Placement::Scale) {
        placeInRect(getScaledBlockRect());
        setContentSize(layoutRect.size);
    }
}

// Stretch and Cover take both position and size from the scaled block, Scale takes only the
// position here, and other placements change nothing. The result tells the caller whether the
// content size was set.
bool UIBase::placeScaled() {
    const Placement placement = getPlacement();
    const bool resizes = placement == Placement::Stretch || placement == Placement::Cover;
    if (resizes || placement == Placement::Scale) {
        placeInRect(getScaledBlockRect());
    }
    if (resizes) {
        setContentSize(layoutRect.size);
    }
    return resizes;
}

Vec2 UIBase::getBlockPercents() const {
    return Vec2(getBlockValue(FormDataType::ScaleXPercent), getBlockValue(FormDataType::ScaleYPercent));
}

Vec2 UIBase::getScaledPercents() const {
    // Fractions are cut off, not rounded: 75 percent at a scale of 1.5 is 112.5 and becomes 112.
    return glm::trunc(getBlockPercents() * UIManager::getInstance().getLayoutScale());
}

Rect UIBase::getScaledBlockRect() const {
    const UIManager& manager = UIManager::getInstance();
    const Rect block = manager.getBlockRect(formName, elementName);
    // Origin and size are cut separately, so the far edge can differ from the scaled edge. At a
    // scale of 1.5, origin 3 and size 5 give 4 and 7, an edge at 11 and not 12.
    return {glm::trunc(block.origin * manager.getLayoutScale()),
            Size(glm::trunc(block.size.toVec2() * manager.getLayoutScale()))};
}

void UIBase::onChildCreateComplete() {
    const UIBase* parent = getParentElement();
    if (alignmentFlags == NO_ALIGNMENT || !parent) {
        return;
    }
    const Rect reference = getAlignmentReference(*parent);
    const Size excess = reference.size - GlobleConfig::getInstance().getDesignResolutionSize();
    const Vec2 point = reference.origin + Vec2(alignAcross(alignmentFlags, layoutRect.getMidX(), excess.width),
                                               alignDown(alignmentFlags, layoutRect.getMidY(), excess.height));
    // The flip to upward y comes last. With a design of 1000 by 600, a window of 1200 by 800 at
    // origin 0 and a midpoint of (100, 50), right and bottom alignment gives (300, 250), which is
    // placed at y = 800 - 250 = 550.
    placeAt(toParentSpace({point.x, reference.size.height - point.y}));
}

Rect UIBase::getAlignmentReference(const UIBase& parent) const {
    if (!parent.isForm()) {
        return parent.layoutRect;
    }
    const tessel::Director& director = tessel::Director::instance();
    const tessel::View* view = director.getView();
    return {view ? view->getViewportRect().origin : Vec2{0, 0}, director.getWinSize()};
}

// Across, the element spans from the left edge of a to the right edge of b; down, it fills the gap
// between the bottom of a and the top of b. So a must be left of b, or above it, for a positive
// extent. With a at y = 500 and b at y = 200, both 100 high, the edges are 450 and 250, giving a
// height of 200 centred on 350.
void UIBase::alignWith(bool vertical, UIBase* a, UIBase* b) {
    if (!a || !b) {
        return;
    }
    const int axis = vertical ? 1 : 0;
    const float from = a->getWorldPosition()[axis] - a->getContentSize().toVec2()[axis] / 2;
    const float to = b->getWorldPosition()[axis] + b->getContentSize().toVec2()[axis] / 2;
    Vec2 centre = getWorldPosition();
    Vec2 extent = getContentSize().toVec2();
    centre[axis] = (from + to) / 2;
    extent[axis] = vertical ? from - to : to - from;
    placeAt(toParentSpace(centre));
    setContentSize(Size(extent));
}

void UIBase::setAnchorType(UIAnchorType type) {
    anchorType = type;
}

void UIBase::placeAtAnchor(UIAnchorType type) {
    anchorType = type;
    // Must follow the change of anchorType, from which setContentSize works out the touch
    // rectangle.
    setContentSize(layoutRect.size);
    const Vec2 fraction = getAnchorFraction(type);
    Vec2 point =
        Tools::ConvertPointToGL(layoutRect.origin + Vec2(fraction.x, 1 - fraction.y) * layoutRect.size.toVec2());
    // A parent with a layout rectangle has its node at that rectangle's centre, so the child's
    // point becomes an offset from there. An empty rectangle gives no centre to subtract.
    if (const UIBase* parent = getParentElement(); parent && parent->layoutRect != Rect{}) {
        point -= Tools::ConvertPointToGL(parent->layoutRect.getCenter());
    }
    placeAt(point);
}

void UIBase::setContentSize(const Size& size) {
    Node::setContentSize(size);
    // The rectangle is relative to the anchor point: a size of 200 by 80 anchored at (1, 0.5)
    // starts at (-200, -40).
    touchRect = {-getAnchorFraction(anchorType) * size.toVec2(), size};
}

// Use this for lasting moves. A bare setPosition is undone by the next enter action, which returns
// to layoutPosition.
void UIBase::placeAt(const Vec2& position) {
    layoutPosition = position;
    setPosition(layoutPosition);
}

void UIBase::placeInRect(const Rect& rect) {
    layoutRect = rect;
    placeAt(toParentSpace(Tools::ConvertPointToGL(rect.getCenter())));
}

void UIBase::scaleToFit(tessel::Node* node) const {
    if (!node) {
        return;
    }
    const Size& size = node->getContentSize();
    // An axis with no size keeps its scale, which avoids a division by zero.
    if (size.width != 0) {
        node->setScaleX(getContentSize().width / size.width);
    }
    if (size.height != 0) {
        node->setScaleY(getContentSize().height / size.height);
    }
}

Vec2 UIBase::toParentSpace(const Vec2& worldPoint) const {
    return getParent() ? getParent()->convertToNodeSpace(worldPoint) : worldPoint;
}

Vec2 UIBase::getWorldOrigin() const {
    return convertToWorldSpace({0, 0});
}

// Adds up the positions of the parent elements and ignores scale and rotation, unlike
// getWorldOrigin, which goes through the node transforms.
Vec2 UIBase::getWorldPosition() const {
    const UIBase* parent = getParentElement();
    return parent ? getPosition() + parent->getWorldPosition() : getPosition();
}

bool UIBase::isInScreen() const {
    const Rect screen{{0, 0}, GlobleConfig::getInstance().getDesignResolutionSize()};
    return screen.intersectsRect({getWorldOrigin(), getContentSize()});
}

} // namespace cc
