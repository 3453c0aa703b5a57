#pragma once

#include "qorCore/component/animation/SkeletonAnimation.h"

#include <string>
#include <vector>

namespace cc {

/// The part of a node that wraps a skeleton: the skeleton itself, and the nodes hung into its slots.
/// Without a skeleton, or for a slot that it lacks, the operations do nothing and answer false, null or empty.
class SkeletonHolder {
public:
    SkeletonAnimation* getSkeletonAnimation() const { return skeletonNode; }

    bool addSlotChild(const std::string& slotName, tessel::Node* child);
    /// The slot's first child.
    tessel::Node* getSlotChild(const std::string& slotName);
    /// Takes the slot's first child out. It lives until the frame ends.
    tessel::Node* shiftSlotChild(const std::string& slotName, bool withCleanup = true);
    std::vector<tessel::Node*> getSlotChildren(const std::string& slotName) const;
    void removeSlotAllChildren(const std::string& slotName, bool withCleanup = true);

protected:
    /// A skeleton node whose events play their sounds.
    static SkeletonAnimation* makeSkeleton(const std::shared_ptr<const skeleton::SkeletonData>& data);

    tessel::Ref<SkeletonAnimation> skeletonNode;

private:
    tessel::Node* findSlotNode(const std::string& slotName) const;
};

} // namespace cc
