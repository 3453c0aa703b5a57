#pragma once

#include "tessel/base/Color.h"
#include "tessel/base/Geometry.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cc {

class InputStream;

/// The contents of one clip file, shared by all its players. Images are cut into modules, a frame places modules as
/// elements, a sequence shows a frame for some ticks, and an action is a run of sequences.
/// Boxes and zones are as the editor stores them, with y pointing down.
class AnimationData {
public:
    /// Which of a sequence's four base key values, 0 to 3.
    using KeyFrameBaseType = int;

    /// What a look-up gives when there is no such box or zone.
    static inline const tessel::Rect NO_RECT{-1, -1, -1, -1};

    struct Image {
        std::string name;
        std::string path;
        std::vector<std::string> suitPaths; ///< Images of the same layout that can stand in for this one.
    };

    struct Module {
        int image = 0;
        tessel::Rect rect;
    };

    struct Element {
        int transform = 0;
        int module = 0;
        tessel::Vec2 topLeft{0, 0}; ///< With y pointing up.
        int tint = -1;
    };

    struct Frame {
        int collisionBox = 0;
        int attackBox = 0;
        int elementCount = 0;
        int firstElement = 0;
    };

    struct Sequence {
        std::array<std::int16_t, 4> baseKeys{}; ///< 0 is none.
        int duration = 0;                       ///< In ticks.
        int frame = 0;
        int sound = -1; ///< An index into the editor's sound list.
        std::map<int, int> customKeys;
        std::map<int, tessel::Rect> zones;
    };

    struct Tint {
        int rotation = 0;
        tessel::Vec2 scale{1, 1};
        tessel::Color4B color{255, 255, 255, 255};
    };

    /// Null when the file cannot be read.
    static std::shared_ptr<AnimationData> createWithFileName(const std::string& path);

    int getActionCount() const { return static_cast<int>(actions.size()); }
    int getSequenceCount(int action) const;
    /// How many sprites a player needs.
    int getMaxElementCount() const { return maxElementCount; }

    /// Each is null out of range.
    const Sequence* findSequence(int action, int sequence) const;
    const Frame* findFrame(int action, int sequence) const;
    const Element* findElement(int index) const;
    const Module* findModule(int index) const;
    const Image* findImage(int index) const;
    const Tint* findTint(int index) const;

    int getFrameID(int action, int sequence) const;
    bool isSuitIDVaild(int image, int suit) const;

    /// Whether the sequence has any key value or zone.
    bool isKeyFrame(int action, int sequence) const;
    int getKeyFrameBaseData(int action, int sequence, KeyFrameBaseType type) const;
    int getKeyFrameCustomData(int action, int sequence, int id) const;
    tessel::Rect getKeyFrameCustomZoneData(int action, int sequence, int id) const;
    bool isKeyFrameBaseDataExist(int action, int sequence, KeyFrameBaseType type) const;
    bool isKeyFrameCustomDataExist(int action, int sequence, int id) const;
    bool isKeyFrameCustomZoneDataExist(int action, int sequence, int id) const;

    tessel::Rect getCollisionBox(int action, int sequence) const;
    tessel::Rect getAttackBox(int action, int sequence) const;

private:
    struct Action {
        int sequenceCount = 0;
        int firstSequence = 0;
    };

    void read(InputStream& stream);
    void readFrames(InputStream& stream);
    void readActions(InputStream& stream);

    std::vector<Image> images;
    std::vector<Module> modules;
    std::vector<Frame> frames;
    std::vector<Element> elements;
    std::vector<Action> actions;
    std::vector<Sequence> sequences;
    std::vector<tessel::Rect> collisionBoxes;
    std::vector<tessel::Rect> attackBoxes;
    std::vector<Tint> tints;
    int maxElementCount = 0;
};

} // namespace cc
