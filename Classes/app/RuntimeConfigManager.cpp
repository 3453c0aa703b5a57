/*
 * Connects the scene numbers to factories that build the scenes, and routes scene changes through
 * the loading scene. The registrations must come before a change of state that relies on them. A
 * change first enters LOADING and leaves a continuation on that scene, and the continuation later
 * sets the real target.
 */
#include "app/RuntimeConfigManager.h"

#include "app/scenes/FormScenes.h"
#include "app/scenes/PreloadScene.h"
#include "forms/FormRegistry.h"
#include "qorCore/component/scene/GameStateManager.h"
#include "qorCore/component/tutorial/TeachStepTypes.h"
#include "qorCore/component/ui/UIControlTypes.h"
#include "tessel/scene/FadeTransition.h"

namespace qor {

namespace {

constexpr float FADE_SECONDS = 1;

template <class SceneType>
tessel::Scene* fadeTo() {
    return tessel::FadeTransition::create(FADE_SECONDS, SceneType::create());
}

} // namespace

void RuntimeConfigManager::registerScenes() {
    auto& states = cc::GameStateManager::getInstance();
    states.regiterGameState(GameState::COVER, fadeTo<CoverScene>);
    states.regiterGameState(GameState::GAME, fadeTo<GameScene>);
    states.regiterGameState(GameState::MAIN_MENU, fadeTo<MainMenuScene>);
    states.regiterGameState(GameState::PRELOAD, fadeTo<PreloadScene>);
    // Registered without a fade because enterToNextScene casts the created scene to LoadingScene.
    // A FadeTransition around it would fail that cast, and the continuation would never be set.
    states.regiterGameState(GameState::LOADING, [] { return LoadingScene::create(); });
    states.regiterGameState(GameState::LOGO, fadeTo<LogoScene>);
}

void RuntimeConfigManager::registerUI() {
    cc::registerUIControlTypes();
    registerForms();
}

void RuntimeConfigManager::registerTeachType() {
    cc::registerUIDefaultTeachType();
    qor::registerUIDefaultTeachType();
}

void RuntimeConfigManager::enterToNextScene(std::function<void()> next) {
    // The callback refers to `next` instead of copying it, so it relies on being run before this
    // call returns. The scene gets its own copy.
    cc::GameStateManager::getInstance().setGameState(GameState::LOADING, false, [&next](tessel::Scene* scene) {
        if (auto* loading = dynamic_cast<LoadingScene*>(scene))
            loading->continuation = next;
        return scene;
    });
}

void RuntimeConfigManager::enterToNextScene(int state) {
    // The state is captured by value because the continuation runs after this function has
    // returned. For GAME, state 6 is entered now and state 5 once loading continues.
    enterToNextScene([state] { cc::GameStateManager::getInstance().setGameState(state); });
}

} // namespace qor
