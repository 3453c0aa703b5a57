#pragma once

#include "qorCore/component/base/CreateT.h"
#include "tessel/scene/Node.h"

#include <span>

namespace cc {

class ParticleGroup;
struct ParticleNodeEditorData;

/// The names of a name path, or of its end.
using NameParts = std::span<const std::string>;

/// What the groups, layers and emitters of an effect share: where their record put them, which is where their path
/// starts, and the group that they belong to.
class ParticleNode : public CreateT<ParticleNode, tessel::Node> {
public:
    static constexpr int PATH_ACTION_TAG = 345;

    /// Takes the record's name and z-order, and starts its path from `place`.
    void placeByRecord(const ParticleNodeEditorData& record, tessel::Vec2 place, ParticleGroup* group);

    const tessel::Vec3& getStartPosition() const { return startPosition; }
    /// A group is its own root; a sub-emitter has none.
    ParticleGroup* getRoot() const { return root; }
    /// Where an event of that type at a point of this node is reported: in the space of the root's parent, unless it
    /// is a sound or there is no root.
    tessel::Vec2 eventPosition(int type, tessel::Vec2 point) const;

protected:
    void restartPath(const std::string& pathName);
    /// Lets colour and opacity reach the children, and marks the node's place while the editor's preview is on.
    void becomeContainer(tessel::Color3B markColor, float markSize);

private:
    tessel::Vec3 startPosition{0, 0, 0};
    ParticleGroup* root = nullptr;
};

} // namespace cc
