/*
 * Hangs ordinary nodes into the slots of a skeleton. Each slot in use has a clipping node with a
 * plain node inside, made on first request and kept in slotNodes. These are not children of the
 * skeleton node, so enter, exit and cleanup are passed to them by hand, and afterSlot places and
 * visits them while the skeleton is being drawn. onClipStart gives the clipping nodes their
 * stencils.
 */
#include "qorCore/component/animation/SkeletonAnimation.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/sound/SoundManager.h"
#include "qorCore/component/tools/Tools.h"
#include "tessel/scene/DrawNode.h"

#include <algorithm>

namespace cc {
namespace {

// The limits keep the product in afterSlot within a byte: an alpha of 1.2 on an opacity of 255
// would give 306.
float alphaOf(const skeleton::Slot& slot) {
    return std::clamp(slot.color.a, 0.0f, 1.0f);
}

} // namespace

SkeletonAnimation* SkeletonAnimation::createWithData(const std::shared_ptr<const skeleton::SkeletonData>& data) {
    return data ? tessel::autoreleased(new SkeletonAnimation(data)) : nullptr;
}

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& json, const std::string& atlas,
                                                         float scale) {
    return createWithData(skeleton::SkeletonData::load(json, atlas, scale));
}

void SkeletonAnimation::playSound(const skeleton::Event& event) {
    if (event.volume > 0 && !event.audioPath.empty()) {
        // The path is copied into the posted function, so the event need not exist any more when
        // it runs.
        Tools::pushFunctionToTesselThread([path = event.audioPath] { SoundManager::getInstance().playSound(path); });
    }
}

float SkeletonAnimation::getTime() const {
    // An elapsed value of 6 at a time scale of 2 gives 3.
    return getTimeScale() == 0 ? 0 : getElapsed() / getTimeScale();
}

void SkeletonAnimation::reverseAnimation(int track) {
    if (const skeleton::TrackEntryPtr entry = getState().getCurrent(track)) {
        // On a track of 2 seconds at scale 1, the first call gives scale -1 and starts from 2; a
        // second call gives scale 1 and starts from 0.
        entry->timeScale = -entry->timeScale;
        entry->time = entry->timeScale < 0 ? entry->animation->duration : 0;
    }
}

void SkeletonAnimation::breakTrack(int track) {
    if (const skeleton::TrackEntryPtr entry = getState().getCurrent(track)) {
        entry->loop = false;
    }
}

// The result points into slotNodes and holds only until nodes are made for another slot, since
// growing the vector may move its entries.
const SkeletonAnimation::SlotNodes* SkeletonAnimation::findNodeWithSlot(const skeleton::Slot* slot) const {
    const auto found = std::ranges::find(slotNodes, slot, &SlotNodes::slot);
    return found == slotNodes.end() ? nullptr : &*found;
}

const SkeletonAnimation::SlotNodes* SkeletonAnimation::getNodeWithSlot(const skeleton::Slot* slot) {
    if (slot && !findNodeWithSlot(slot)) {
        const SlotNodes made{slot, ClippingNode::create(), tessel::Node::create()};
        // The cascade lets the opacity that is set for the slot reach whatever hangs in it.
        made.node->setCascadeOpacityEnabled(true);
        made.clip->addChild(made.node);
        slotNodes.push_back(made);
        // A node made after the skeleton has entered the scene would otherwise miss that event.
        if (isRunning()) {
            made.clip->onEnter();
        }
    }
    return findNodeWithSlot(slot);
}

tessel::Node* SkeletonAnimation::getSlotNode(const skeleton::Slot* slot) {
    return orEmpty(getNodeWithSlot(slot)).node;
}

tessel::Node* SkeletonAnimation::findSlotNode(const skeleton::Slot* slot) const {
    return orEmpty(findNodeWithSlot(slot)).node;
}

ClippingNode* SkeletonAnimation::getClipNode(const skeleton::Slot* slot) {
    return orEmpty(getNodeWithSlot(slot)).clip;
}

ClippingNode* SkeletonAnimation::findClipNode(const skeleton::Slot* slot) const {
    return orEmpty(findNodeWithSlot(slot)).clip;
}

void SkeletonAnimation::tellClipNodes(void (tessel::Node::*event)()) {
    // A copy, because what hangs in a slot may ask for another slot's node.
    for (const SlotNodes& nodes : std::vector(slotNodes)) {
        (nodes.clip.get()->*event)();
    }
}

void SkeletonAnimation::onEnter() {
    SkeletonNode::onEnter();
    tellClipNodes(&Node::onEnter);
}

void SkeletonAnimation::onExit() {
    SkeletonNode::onExit();
    tellClipNodes(&Node::onExit);
}

void SkeletonAnimation::cleanup() {
    SkeletonNode::cleanup();
    tellClipNodes(&Node::cleanup);
}

void SkeletonAnimation::updateColor() {
    SkeletonNode::updateColor();
    for (const SlotNodes& nodes : slotNodes) {
        // A slot that is not fully opaque is hidden for now; afterSlot sets the exact opacity when
        // the slot is drawn.
        nodes.node->setOpacity(alphaOf(*nodes.slot) == 1 ? getDisplayedOpacity() : 0);
    }
}

void SkeletonAnimation::afterSlot(tessel::Renderer& renderer, const tessel::Mat4& transform,
                                  const skeleton::Slot& slot) {
    tessel::Node* node = findSlotNode(&slot);
    if (!node) {
        return;
    }
    const skeleton::Bone& bone = *slot.bone;
    node->setPosition(bone.worldPosition());
    // The sign changes because bones turn counterclockwise and nodes clockwise for positive
    // angles.
    node->setRotation(-bone.local.rotation);
    node->setScale(bone.local.scale.x, bone.local.scale.y);
    // A displayed opacity of 200 and a slot alpha of 0.5 give 100. The color below is made with
    // alpha 1, so the fading is not applied twice.
    node->setOpacity(static_cast<std::uint8_t>(getDisplayedOpacity() * alphaOf(slot)));
    node->setColor(tessel::Color4F(slot.color.r, slot.color.g, slot.color.b, 1).toBytes().rgb());
    findClipNode(&slot)->visit(renderer, transform);
}

void SkeletonAnimation::onClipStart(const skeleton::Slot& slot, const skeleton::Attachment& clip) {
    if (slotNodes.empty()) {
        return;
    }
    const std::vector<int>& order = getSkeleton().getDrawOrder();
    // The walk stops before the end slot, or at the end of the draw order if that slot does not
    // turn up.
    for (int place = slot.data->index; hasIndex(order, place) && order[place] != clip.endSlot; ++place) {
        ClippingNode* clipped = findClipNode(&getSkeleton().getSlots()[order[place]]);
        // Only slots that already carry nodes need a stencil, so this uses the form that makes
        // none.
        if (!clipped) {
            continue;
        }
        // The polygon is drawn once for each clipping node; later calls only move and stretch it
        // to follow the bone.
        if (!clipped->getStencil()) {
            tessel::DrawNode* stencil = tessel::DrawNode::create();
            stencil->drawSolidPoly(clip.vertices, tessel::Color4B::WHITE);
            clipped->setStencil(stencil);
        }
        const tessel::Vec2 stretch = slot.bone->worldScale();
        clipped->getStencil()->setPosition(slot.bone->worldPosition());
        clipped->getStencil()->setScale(stretch.x, stretch.y);
    }
}

} // namespace cc
