#pragma once

#include <functional>

namespace qor {

/// Registers the game's scenes, forms and tutorial steps, and moves between scenes.
class RuntimeConfigManager {
public:
    /// Shows the loading scene, which then runs `next` to set the following game state.
    static void enterToNextScene(std::function<void()> next);
};

} // namespace qor
