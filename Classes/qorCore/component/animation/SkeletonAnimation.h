#pragma once

#include "qorCore/component/scene/ClippingNode.h"
#include "skeleton/SkeletonNode.h"

#include <memory>
#include <string>
#include <vector>

namespace cc {

/// A skeleton node that can carry other nodes in its slots, play a track backwards and sound its events.
/// A slot's node follows the slot's bone and is drawn in the slot's place, inside a clipping node that obeys the
/// skeleton's clipping attachments.
class SkeletonAnimation : public skeleton::SkeletonNode {
public:
    /// Both give null without data.
    static SkeletonAnimation* createWithData(const std::shared_ptr<const skeleton::SkeletonData>& data);
    static SkeletonAnimation* createWithJsonFile(const std::string& json, const std::string& atlas, float scale = 1);

    /// Posts a play of the event's audio file, at full volume, unless the event is silent.
    static void playSound(const skeleton::Event& event);

    /// The time played, as seconds at the present time scale; 0 while that is 0.
    float getTime() const;
    /// Moves on by that many seconds.
    void setTime(float seconds) { update(seconds); }
    /// Turns the track round and starts it from the end that it now leaves. Both ignore an empty track.
    void reverseAnimation(int track);
    void breakTrack(int track);

    /// The "get" forms make the node on first use; the "find" forms give null until then. All give null for no slot.
    tessel::Node* getSlotNode(const skeleton::Slot* slot);
    tessel::Node* getSlotNode(const std::string& slotName) { return getSlotNode(getSkeleton().findSlot(slotName)); }
    tessel::Node* findSlotNode(const skeleton::Slot* slot) const;
    tessel::Node* findSlotNode(const std::string& name) const { return findSlotNode(getSkeleton().findSlot(name)); }
    ClippingNode* getClipNode(const skeleton::Slot* slot);
    ClippingNode* findClipNode(const skeleton::Slot* slot) const;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    void updateColor() override;
    void afterSlot(tessel::Renderer& renderer, const tessel::Mat4& transform, const skeleton::Slot& slot) override;
    void onClipStart(const skeleton::Slot& slot, const skeleton::Attachment& clip) override;

private:
    struct SlotNodes {
        const skeleton::Slot* slot = nullptr;
        tessel::Ref<ClippingNode> clip;
        tessel::Ref<tessel::Node> node;
    };

    using SkeletonNode::SkeletonNode;

    const SlotNodes* findNodeWithSlot(const skeleton::Slot* slot) const;
    const SlotNodes* getNodeWithSlot(const skeleton::Slot* slot);
    void tellClipNodes(void (tessel::Node::*event)());

    std::vector<SlotNodes> slotNodes;
};

} // namespace cc
