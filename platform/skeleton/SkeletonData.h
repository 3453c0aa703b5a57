#pragma once

#include "skeleton/Atlas.h"
#include "skeleton/Timeline.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skeleton {

/// A bone's place within its parent. Angles are degrees, counter-clockwise.
struct BonePose {
    glm::vec2 position{0, 0};
    float rotation = 0;
    glm::vec2 scale{1, 1};
    glm::vec2 shear{0, 0};
};

struct BoneData {
    std::string name;
    /// Always an earlier bone; -1 for the root.
    int parent = -1;
    BonePose setup;
};

enum class Blend { Normal, Additive, Multiply, Screen };

struct SlotData {
    static constexpr int NO_ATTACHMENT = -1;

    std::string name;
    int index = 0;
    int bone = 0;
    glm::vec4 color{1};
    Blend blend = Blend::Normal;
    /// Every name under which a skin may fill this slot. Poses refer to them by position.
    std::vector<std::string> attachmentNames;
    int setupAttachment = NO_ATTACHMENT;
};

/// What a slot shows or stands for: a picture, a polygon for hit tests, or a polygon that clips later slots.
struct Attachment {
    enum class Kind { Region, BoundingBox, Clipping };

    Kind kind = Kind::Region;
    std::string name;
    /// In the space of the slot's bone. A region has four, in the order of its texture coordinates.
    std::vector<glm::vec2> vertices;
    const Atlas::Region* region = nullptr;
    glm::vec4 color{1};
    /// Clipping only: the last slot that is clipped (-1 for all that follow), and the polygon cut into triangles.
    int endSlot = -1;
    std::vector<std::array<glm::vec2, 3>> triangles;
};

struct Skin {
    std::string name;
    /// By slot, then by position in the slot's attachment names.
    std::map<std::pair<int, int>, Attachment> attachments;
};

/// A moment of an animation that listeners are told of.
struct Event {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    std::string audioPath;
    float volume = 1;
};

/// Bone keys are relative to the setup pose: scales multiply it, the others add to it.
struct Animation {
    std::string name;
    /// Seconds.
    float duration = 0;
    std::vector<Timeline<float>> rotations;
    std::vector<Timeline<glm::vec2>> translations;
    std::vector<Timeline<glm::vec2>> scales;
    std::vector<Timeline<glm::vec2>> shears;
    std::vector<Timeline<glm::vec4>> colors;
    std::vector<Timeline<int>> attachments;
    /// Each key lists the slots from back to front.
    Timeline<std::vector<int>> drawOrder;
    std::vector<Event> events;
};

/// Everything that a skeleton file holds. It never changes, so any number of skeletons share one.
struct SkeletonData {
    /// Null, with one log line, when either file is missing or corrupt. Features that the runtime does not play are
    /// named in the log and left out.
    static std::shared_ptr<const SkeletonData> load(const std::string& jsonPath, const std::string& atlasPath,
                                                    float scale = 1);

    /// Null when there is none.
    const Animation* findAnimation(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;

    std::shared_ptr<const Atlas> atlas;
    /// Of the setup pose, as the file states it.
    glm::vec2 size{0, 0};
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
};

/// The position of the item of that name; -1 when there is none.
template <class T>
int indexByName(const std::vector<T>& items, std::string_view name) {
    const auto found = std::find_if(items.begin(), items.end(), [name](const T& item) { return item.name == name; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

} // namespace skeleton
