/*
 * Holds the changeable pose of a skeleton whose data is shared. A frame goes from `setToSetupPose`
 * through one or more calls of `pose` to `updateWorldTransform`; the first two change local
 * values, and world matrices stay as they were until the last one runs. Slots and callers point
 * into `bones`, which grows in the constructor alone.
 */
#include "skeleton/Skeleton.h"

#include <cmath>
#include <numeric>

namespace skeleton {

namespace {

glm::vec2 direction(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> shared)
    : data(std::move(shared)), drawOrder(data->slots.size()), defaultSkin(data->findSkin("default")) {
    for (const BoneData& bone : data->bones)
        bones.push_back({.data = &bone});
    // Slots keep pointers to their bones, so all bones must be in place first: a vector that still
    // grew would move them.
    for (const SlotData& slot : data->slots)
        slots.push_back({.data = &slot, .bone = &bones[slot.bone]});
    setToSetupPose();
    updateWorldTransform();
}

const Bone* Skeleton::findBone(std::string_view name) const {
    const int index = indexByName(data->bones, name);
    return index < 0 ? nullptr : &bones[index];
}

const Slot* Skeleton::findSlot(std::string_view name) const {
    const int index = indexByName(data->slots, name);
    return index < 0 ? nullptr : &slots[index];
}

// The chosen skin is asked first, so it may replace a few slots and leave the others to the
// default one. An empty slot's -1 matches no attachment name's position.
const Attachment* Skeleton::getAttachment(const Slot& slot) const {
    for (const Skin* candidate : {skin, defaultSkin}) {
        if (!candidate)
            continue;
        const auto found = candidate->attachments.find({slot.data->index, slot.attachment});
        if (found != candidate->attachments.end())
            return &found->second;
    }
    return nullptr;
}

bool Skeleton::setSkin(std::string_view name) {
    const Skin* named = data->findSkin(name);
    if (!named && !name.empty())
        return false;
    skin = named;
    return true;
}

void Skeleton::setToSetupPose() {
    for (Bone& bone : bones)
        bone.local = bone.data->setup;
    for (Slot& slot : slots) {
        slot.color = slot.data->color;
        slot.attachment = slot.data->setupAttachment;
    }
    // Without a draw order key, slots are drawn in the order of the data.
    std::iota(drawOrder.begin(), drawOrder.end(), 0);
}

// Each value is built from the setup pose, not from the current one, so a second animation that
// keys the same property replaces the first instead of adding to it. A setup rotation of 30 with a
// key of 15 gives 45, however often it is posed.
void Skeleton::pose(const Animation& animation, float time) {
    const auto add = [&](const auto& timelines, auto property) {
        for (const auto& timeline : timelines) {
            Bone& bone = bones[timeline.target];
            bone.local.*property = bone.data->setup.*property + timeline.valueAt(time, {});
        }
    };
    add(animation.rotations, &BonePose::rotation);
    add(animation.translations, &BonePose::position);
    add(animation.shears, &BonePose::shear);
    for (const auto& timeline : animation.scales) {
        Bone& bone = bones[timeline.target];
        bone.local.scale = bone.data->setup.scale * timeline.valueAt(time, {1, 1});
    }
    for (const auto& timeline : animation.colors) {
        Slot& slot = slots[timeline.target];
        slot.color = glm::clamp(timeline.valueAt(time, slot.data->color), 0.0f, 1.0f);
    }
    for (const auto& timeline : animation.attachments)
        if (const auto* key = timeline.keyAt(time))
            slots[timeline.target].attachment = key->value;
    if (const auto* key = animation.drawOrder.keyAt(time))
        drawOrder = key->value;
}

void Skeleton::updateWorldTransform() {
    // One pass is enough because a parent stands before its children and is already up to date.
    for (Bone& bone : bones) {
        const BonePose& local = bone.local;
        const glm::vec2 xAxis = direction(local.rotation + local.shear.x) * local.scale.x;
        const glm::vec2 beforeTurn = direction(local.rotation + local.shear.y) * local.scale.y;
        // A quarter turn makes the y axis: at a rotation of 90 without shear, x is (0, 1) and y is
        // (-1, 0).
        const glm::vec2 yAxis{-beforeTurn.y, beforeTurn.x};
        const glm::mat3x2 parent = bone.data->parent < 0 ? glm::mat3x2{1} : bones[bone.data->parent].world;
        // The axes carry a 0 and the position a 1, so the parent's origin shifts the position
        // alone.
        bone.world = parent * glm::mat3{glm::vec3{xAxis, 0}, glm::vec3{yAxis, 0}, glm::vec3{local.position, 1}};
    }
}

} // namespace skeleton
