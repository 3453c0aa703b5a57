/*
 * Builds skeleton nodes and manages the nodes hung into a skeleton's slots. Hanging a child and
 * peeking at the first one go through the skeleton's `getSlotNode`, while taking out, listing and
 * clearing go through its `findSlotNode`. A derived class fills `skeletonNode` with what
 * `makeSkeleton` returns, and may leave it null.
 */
#include "qorCore/component/animation/SkeletonHolder.h"

#include "qorCore/component/base/Lookup.h"

namespace cc {
namespace {

tessel::Node* firstChildOf(const tessel::Node* node) {
    return node ? valueOr(findAt(node->getChildren(), 0), nullptr) : nullptr;
}

} // namespace

SkeletonAnimation* SkeletonHolder::makeSkeleton(const std::shared_ptr<const skeleton::SkeletonData>& data) {
    SkeletonAnimation* node = SkeletonAnimation::createWithData(data);
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
    // Assigning `onEvent` later replaces this handler, so a replacement has to call `playSound`
    // itself, as `Spine::setEventListener` does.
    node->getState().onEvent = [](const skeleton::TrackEntryPtr&, const skeleton::Event& event) {
        SkeletonAnimation::playSound(event);
    };
    return node;
}

tessel::Node* SkeletonHolder::findSlotNode(const std::string& slotName) const {
    return skeletonNode ? skeletonNode->findSlotNode(slotName) : nullptr;
}

bool SkeletonHolder::addSlotChild(const std::string& slotName, tessel::Node* child) {
    tessel::Node* slot = skeletonNode && child ? skeletonNode->getSlotNode(slotName) : nullptr;
    if (slot) {
        slot->addChild(child);
    }
    return slot != nullptr;
}

tessel::Node* SkeletonHolder::getSlotChild(const std::string& slotName) {
    return skeletonNode ? firstChildOf(skeletonNode->getSlotNode(slotName)) : nullptr;
}

tessel::Node* SkeletonHolder::shiftSlotChild(const std::string& slotName, bool withCleanup) {
    tessel::Node* child = firstChildOf(findSlotNode(slotName));
    if (child) {
        // This must precede the removal: the parent may hold the last reference, and the returned
        // pointer would then dangle.
        tessel::keepUntilFrameEnd(child);
        child->removeFromParentAndCleanup(withCleanup);
    }
    return child;
}

std::vector<tessel::Node*> SkeletonHolder::getSlotChildren(const std::string& slotName) const {
    const tessel::Node* slot = findSlotNode(slotName);
    // The list is a copy, so a caller may remove children while walking through it.
    return slot ? slot->getChildren() : std::vector<tessel::Node*>{};
}

void SkeletonHolder::removeSlotAllChildren(const std::string& slotName, bool withCleanup) {
    if (tessel::Node* slot = findSlotNode(slotName)) {
        slot->removeAllChildrenWithCleanup(withCleanup);
    }
}

} // namespace cc
