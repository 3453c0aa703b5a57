#pragma once

#include "skeleton/SkeletonData.h"

namespace skeleton {

struct Bone {
    const BoneData* data = nullptr;
    BonePose local;
    /// From the bone's space to the skeleton's: the two axes, then the origin.
    glm::mat3x2 world{1};

    glm::vec2 toWorld(glm::vec2 point) const { return world * glm::vec3{point, 1}; }
    glm::vec2 worldPosition() const { return world[2]; }
    glm::vec2 worldScale() const { return {glm::length(world[0]), glm::length(world[1])}; }
};

struct Slot {
    const SlotData* data = nullptr;
    const Bone* bone = nullptr;
    glm::vec4 color{1};
    /// A position in the slot's attachment names.
    int attachment = SlotData::NO_ATTACHMENT;
};

/// One posable copy of a skeleton file's bones and slots.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& getData() const { return *data; }
    /// The root comes first.
    const std::vector<Bone>& getBones() const { return bones; }
    const std::vector<Slot>& getSlots() const { return slots; }
    /// Slot indices from back to front.
    const std::vector<int>& getDrawOrder() const { return drawOrder; }

    /// Null when there is none.
    const Bone* findBone(std::string_view name) const;
    const Slot* findSlot(std::string_view name) const;
    /// What the slot holds under the current skin, else under the skin "default"; null for nothing.
    const Attachment* getAttachment(const Slot& slot) const;

    /// False, and no change, for a skin that the file lacks. The empty name leaves only the default skin.
    bool setSkin(std::string_view name);

    void setToSetupPose();
    /// Sets what the animation keys to its value at `time`, and leaves the rest as it is.
    void pose(const Animation& animation, float time);
    void updateWorldTransform();

private:
    std::shared_ptr<const SkeletonData> data;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<int> drawOrder;
    const Skin* defaultSkin;
    const Skin* skin = nullptr;
};

} // namespace skeleton
