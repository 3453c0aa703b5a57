/*
 * Looks up one stored value of an object in the shared scene data.
 */
#include "battle/flow/SceneObject.h"

#include "qorCore/component/editorData/SceneDataManager.h"

namespace qor {

int baseInfo(int object, ObjectKey key) {
    return cc::SceneDataManager::getInstance().getObjectBaseInfo(object, static_cast<int>(key));
}

} // namespace qor
