/*
 * Loads a scene into the shared data manager and flips the objects' downward y: 1200 becomes
 * 18000.
 */
#include "battle/flow/ScenesM.h"

#include "battle/flow/SceneObject.h"
#include "qorCore/component/editorData/SceneDataManager.h"

namespace qor {

void ScenesM::load(int id) {
    sceneId = id;
    cc::SceneDataManager::getInstance().initWithSceneID(id);
}

tessel::Vec2 ScenesM::getPosition(int object) const {
    return {baseInfo(object, ObjectKey::X), HEIGHT - baseInfo(object, ObjectKey::Y)};
}

} // namespace qor
