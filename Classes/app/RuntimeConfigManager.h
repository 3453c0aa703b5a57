#pragma once

#include <functional>

namespace qor {

/// The game's scenes, by the numbers under which `cc::GameStateManager` knows them.
namespace GameState {
constexpr int PRELOAD = 1;
constexpr int LOGO = 2;
constexpr int COVER = 3;
constexpr int MAIN_MENU = 4;
constexpr int GAME = 5;
constexpr int LOADING = 6;
} // namespace GameState

/// Registers the game's scenes, forms and tutorial steps, and moves between scenes.
class RuntimeConfigManager {
public:
    static void registerScenes();
    /// The control types, then the forms.
    static void registerUI();
    static void registerTeachType();

    /// Shows the loading scene, which then runs `next` to set the following game state.
    static void enterToNextScene(std::function<void()> next);
    /// Through the loading scene to a `GameState`.
    static void enterToNextScene(int state);
};

} // namespace qor
