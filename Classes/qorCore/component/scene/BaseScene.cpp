/*
 * Drops what two singletons still hold from the previous scene, then always reports success.
 */
#include "qorCore/component/scene/BaseScene.h"

#include "qorCore/component/scene/GameCameraManager.h"
#include "qorCore/component/ui/UIManager.h"

namespace cc {

bool BaseScene::init() {
    UIManager::getInstance().clear();
    GameCameraManager::getInstance().reset();
    return true;
}

} // namespace cc
