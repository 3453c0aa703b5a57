#pragma once

#include "tessel/base/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace skeleton {
struct SkeletonData;
}

namespace cc {

/// One skeleton, shared by everything that shows it, with what the editor's side file adds: a number for each
/// animation (an action) and its attack and collision boxes.
class SpineAnimationData {
public:
    /// Null when the atlas or the skeleton cannot be read. The side file is optional.
    static std::shared_ptr<SpineAnimationData> createWithFileName(const std::string& name);
    /// Reads the side file; one that cannot be read leaves no actions.
    void addSoundTimeLineData(const std::string& path);

    const std::shared_ptr<const skeleton::SkeletonData>& getSkeletonData() const { return skeletonData; }
    int getActionCount() const { return static_cast<int>(actions.size()); }
    /// These three answer empty or zero for an unknown action. The boxes hold for the whole action.
    const std::string& getActionNameByIndex(int action) const;
    tessel::Rect getAttackBox(int action, int sequence = 0) const;
    tessel::Rect getCollisionBox(int action, int sequence = 0) const;

private:
    struct Action {
        std::string name;
        tessel::Rect attackBox;
        tessel::Rect collisionBox;
    };

    std::shared_ptr<const skeleton::SkeletonData> skeletonData;
    std::vector<Action> actions;
};

} // namespace cc
