#pragma once

#include "qorCore/component/base/SingletonT.h"

#include <functional>
#include <map>

namespace tessel {
class Scene;
}

namespace cc {

/// Switches the game between its scenes by state number.
class GameStateManager : public SingletonT<GameStateManager> {
public:
    using SceneFactory = std::function<tessel::Scene*()>;
    /// Wraps the new scene in a scene that leads over to it.
    using Transition = std::function<tessel::Scene*(tessel::Scene*)>;

    void regiterGameState(int state, SceneFactory factory) { factories[state] = std::move(factory); }

    /// `first` starts the engine with the scene, and ignores the transition. False, with the running scene left in
    /// place, when the state is not registered or its factory gives null.
    bool setGameState(int state, bool first = false, const Transition& transition = nullptr);

private:
    std::map<int, SceneFactory> factories;
};

} // namespace cc
