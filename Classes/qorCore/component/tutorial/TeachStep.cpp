/*
 * Builds and removes the visible parts of one tutorial step, from fields that it reads out of the
 * tutorial data by sequence, step and field number. Parts are not remembered here but found again
 * by their tag, so a step object can be made anew in each callback. The mask hangs in the layer's
 * clipping node, the holes in that node's stencil, and the hand and bubble on the layer itself. A
 * part is added with its "in" action and dismissed with its "out" action, after which it removes
 * itself.
 */
#include "qorCore/component/tutorial/TeachStep.h"

#include "qorCore/component/actions/TesselActionDataManager.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/tutorial/TeachDataManager.h"
#include "qorCore/component/ui/UIManager.h"
#include "qorCore/component/ui/UIRichTextSimple.h"
#include "tessel/actions/Actions.h"
#include "tessel/scene/ClippingNode.h"
#include "tessel/scene/ColorLayer.h"
#include "tessel/scene/Sprite.h"
#include "tessel/widgets/NineSliceSprite.h"

namespace cc {

namespace {

const tessel::Vec2 OFF_SCREEN{-100, -100};

const TeachDataManager& file() {
    return TeachDataManager::getInstance();
}

TesselActionDataManager& editorActions() {
    return TesselActionDataManager::getInstance();
}

// Actions run on a holder that draws nothing itself, so tints and fades must pass down to its
// children to be seen.
template <class NodeType>
NodeType* cascading(NodeType* node) {
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
    return node;
}

// The part's number becomes the node's tag, which is how find() gets it back.
tessel::Node* addHolder(tessel::Node& parent, TeachStep::Part part, tessel::Vec2 place) {
    tessel::Node* holder = cascading(tessel::Node::create());
    holder->setPosition(place);
    parent.addChild(holder, 0, part);
    return holder;
}

// Scales the sprites and leaves the holder's own scale to the actions. A 50 x 50 image in a place
// of 200 x 100 is scaled by 4 and 2.
void fillWithSprite(const tessel::Node& holder, tessel::Size size) {
    for (tessel::Node* sprite : holder.getChildren())
        sprite->setScale(size.width / sprite->getContentSize().width, size.height / sprite->getContentSize().height);
}

} // namespace

// Only exactly 1 counts as on; any other number is off.
bool TeachStep::isOn(int field) const {
    return file().getTeachListDataBy(sequence, step, field + shift) == 1;
}

int TeachStep::integer(int field) const {
    return file().getTeachIntDataBy(sequence, step, field + shift);
}

int TeachStep::action(int field) const {
    return file().getTeachActionDataBy(sequence, step, field + shift);
}

float TeachStep::decimal(int field) const {
    return file().getTeachFloatDataBy(sequence, step, field + shift);
}

const std::string& TeachStep::text(int field) const {
    return file().getTeachStringDataBy(sequence, step, field + shift);
}

tessel::Vec2 TeachStep::point(int field) const {
    return file().getTeachVec2DataBy(sequence, step, field + shift);
}

tessel::Rect TeachStep::rect(int field) const {
    return file().getTeachRectDataBy(sequence, step, field + shift);
}

// Measured from the top, a rectangle's lower edge is its greatest y, and in world space that edge
// is the origin. On a screen 640 high, y 100 with height 50 has its lower edge at 150, which
// becomes y 490.
tessel::Rect TeachStep::toWorld(const tessel::Rect& rect) {
    return {Tools::ConvertPointToGL({rect.getMinX(), rect.getMaxY()}), rect.size};
}

// Looks only where each part is added: hand and bubble on the layer, the mask in the clipping
// node, holes in the stencil.
tessel::Node* TeachStep::find(Part part) const {
    if (part == Hand || part == Bubble)
        return layer.getChildByTag(part);
    tessel::ClippingNode* clip = layer.getClippingNode();
    return (part == Mask ? clip : clip->getStencil())->getChildByTag(part);
}

tessel::Node* TeachStep::requireMask() const {
    if (!find(Mask))
        layer.getClippingNode()->addChild(tessel::ColorLayer::create(tessel::Color4B::BLACK), 0, Mask);
    return find(Mask);
}

void TeachStep::runIn(tessel::Node* part, int actionField) const {
    editorActions().runActionByNode(part, action(actionField));
}

void TeachStep::addHole(Part hole, int imageField, int inActionField, std::optional<tessel::Rect> place) const {
    tessel::Node* holder = addHolder(*layer.getClippingNode()->getStencil(), hole, OFF_SCREEN);
    if (auto* sprite = text(imageField).empty() ? nullptr : tessel::Sprite::create(text(imageField)))
        holder->addChild(sprite);
    // The sprite must be in the holder by now, because placing scales the sprites that are there.
    if (place)
        placeHole(hole, *place);
    runIn(holder, inActionField);
}

void TeachStep::placeHole(Part hole, const tessel::Rect& place) const {
    if (tessel::Node* holder = find(hole)) {
        fillWithSprite(*holder, place.size);
        holder->setPosition(place.getCenter());
    }
}

// Field numbers count from `first`: with 21, the text is field 22 and the rectangle field 23.
// Without text there is no bubble, even when it is switched on.
void TeachStep::addBubble(int first, const tessel::Rect& place) const {
    if (!isOn(first + BubbleShown) || text(first + BubbleText).empty())
        return;
    tessel::Node* holder = addHolder(layer, Bubble, place.getCenter());
    auto* label = UIRichTextSimple::create(text(first + BubbleText), place, false, decimal(first + Spacing));
    // The holder already stands at the centre of the place, so the label belongs at the holder's
    // origin.
    label->setPosition(0, 0);
    holder->addChild(label);
    const std::string& image = text(first + BubbleImage);
    if (auto* background = image.empty() ? nullptr : tessel::NineSliceSprite::create(image)) {
        // Insets are set only when both coordinates of the origin differ from 0; an origin of (0,
        // 12) leaves the sprite's own.
        if (const tessel::Vec2 origin = point(first + InsetOrigin); origin.x != 0 && origin.y != 0)
            background->setCapInsets({origin, tessel::Size{point(first + InsetSize)}});
        // The margin counts on both sides: a label of 200 x 60 with a margin of (10, 8) gets a
        // background of 220 x 76.
        background->setContentSize(label->getRealSize() + tessel::Size{point(first + Margin)} * 2);
        // Added after the label, so it needs the lower order to lie behind it.
        holder->addChild(cascading(background), -1);
    }
    runIn(holder, first + BubbleIn);
}

// A negative animation or action number means no hand. Otherwise the holder is returned even if no
// player could be made, so that the caller can move it.
tessel::Node* TeachStep::addHand(int animationField, int inActionField, tessel::Vec2 place) const {
    const auto [animation, handAction] = file().getTeachAniDataBy(sequence, step, animationField + shift);
    if (animation < 0 || handAction < 0)
        return nullptr;
    tessel::Node* holder = addHolder(layer, Hand, place);
    if (auto* player = AniPlayer::create(UIManager::getInstance().getAniFileNameByUIAniID(animation), handAction))
        holder->addChild(cascading(player));
    runIn(holder, inActionField);
    return holder;
}

void TeachStep::dismiss(Part part, int outActionField) const {
    tessel::Node* node = find(part);
    if (!node)
        return;
    // Without its tag the leaving part is no longer found, so a second dismissal does nothing and
    // the next step can add its own part under the same tag.
    node->setTag(tessel::Node::INVALID_TAG);
    if (action(outActionField) < 0)
        return Tools::removeFromParentLater(node);
    editorActions().runActionByNodeBy(node, action(outActionField), [](tessel::FiniteTimeAction* out) {
        return tessel::actions::sequence({out, tessel::actions::removeSelf()});
    });
}

void TeachStep::setTouch(bool locked, bool swallowed) const {
    layer.setTouchCallBackLocked(locked);
    layer.setSwallowTouches(swallowed);
}

void TeachStep::endAfterMaskAction(int actionField) const {
    // Bound to the present step before the action starts, so an action that outlasts the step
    // cannot end a later one.
    const auto next = layer.stepEnder();
    if (!find(Mask) || !editorActions().getGameActionBy(action(actionField)))
        return next();
    editorActions().runActionByNodeBy(find(Mask), action(actionField), [next](tessel::FiniteTimeAction* played) {
        return tessel::actions::sequence({played, tessel::actions::call(next)});
    });
}

} // namespace cc
