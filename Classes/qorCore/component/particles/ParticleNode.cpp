/*
 * Puts a node where its creator wants it, starts or restarts its motion path, and converts event
 * points for whoever listens outside the effect.
 */
#include "qorCore/component/particles/ParticleNode.h"

#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "qorCore/component/particles/ParticleGroup.h"
#include "qorCore/component/particles/ParticleSystemExtend.h"
#include "tessel/scene/ColorLayer.h"

namespace cc {

void ParticleNode::placeByRecord(const ParticleNodeEditorData& record, tessel::Vec2 place, ParticleGroup* group) {
    setName(record.name);
    setPosition(place);
    setLocalZOrder(record.zOrder);
    root = group;
    // Set before the path starts, because the path runs from here.
    startPosition = {place, 0};
    ExtendParticleDataManager::getInstance().runPathToNode(record.pathName, this);
}

tessel::Vec2 ParticleNode::eventPosition(int type, tessel::Vec2 point) const {
    if (!root || type == ExtendParticleDataManager::SOUND_EVENT)
        return point;
    const tessel::Vec2 world = convertToWorldSpace(point);
    // Goes through world space, so the transforms of all nodes between this one and the root
    // count. A root without a parent leaves the point in world space.
    return root->getParent() ? root->getParent()->convertToNodeSpace(world) : world;
}

void ParticleNode::restartPath(const std::string& pathName) {
    // Without this the old path would go on moving the node beside the new one.
    stopActionByTag(PATH_ACTION_TAG);
    ExtendParticleDataManager::getInstance().runPathToNode(pathName, this);
}

void ParticleNode::becomeContainer(tessel::Color3B markColor, float markSize) {
    if (const int opacity = ParticleSystemExtend::ParticleDebugShowOpacity; opacity > 0) {
        auto* mark = tessel::ColorLayer::create(tessel::Color4B{markColor, opacity}, markSize, markSize);
        // Centres the mark on the node's origin: a size of 100 is placed at (-50, -50).
        mark->setPosition(-markSize / 2, -markSize / 2);
        addChild(mark);
    }
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

} // namespace cc
