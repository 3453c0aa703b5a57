#include "qorCore/component/scene/GameStateManager.h"

#include "qorCore/component/base/Lookup.h"
#include "tessel/loop/Director.h"

namespace cc {

bool GameStateManager::setGameState(int state, bool first, const Transition& transition) {
    // A copy, because making a scene may register the states anew.
    const SceneFactory factory = orEmpty(findIn(factories, state));
    tessel::Scene* scene = factory ? factory() : nullptr;
    if (!scene) {
        return false;
    }
    if (first) {
        tessel::Director::instance().runWithScene(scene);
    } else {
        tessel::Director::instance().replaceScene(transition ? transition(scene) : scene);
    }
    return true;
}

} // namespace cc
