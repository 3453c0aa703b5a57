#pragma once

#include "qorCore/component/base/CreateT.h"
#include "qorCore/component/scene/BaseScene.h"

#include <array>
#include <functional>

// The scenes after the boot. Each is little more than the main form that it puts up.
namespace qor {

class LogoScene : public cc::CreateT<LogoScene, cc::BaseScene> {
public:
    /// The first form of every boot.
    static constexpr const char* FORM = "logo";
    /// Its label of the preload's progress, which the logo waits on to move on: without it the boot goes no further.
    static constexpr const char* PROGRESS_LABEL = "tb1";

    bool init() override;
};

class CoverScene : public cc::CreateT<CoverScene, cc::BaseScene> {
public:
    static constexpr const char* FORM = "cover";

    bool init() override;
};

class MainMenuScene : public cc::CreateT<MainMenuScene, cc::BaseScene> {
public:
    static constexpr const char* FORM = "interface";

    bool init() override;
};

/// The battle, under its display.
class GameScene : public cc::CreateT<GameScene, cc::BaseScene> {
public:
    static constexpr const char* FORM = "battle_ui";

    bool init() override;
};

/// Stands between two scenes for a moment. Without a continuation it stays.
class LoadingScene : public cc::CreateT<LoadingScene, cc::BaseScene> {
public:
    static constexpr const char* FORM = "loading";

    bool init() override;
    void onEnter() override;

    std::function<void()> continuation;
};

/// The forms that the scenes put up by themselves, on the road from the logo into a battle.
inline constexpr std::array SCENE_FORMS{LogoScene::FORM, CoverScene::FORM, MainMenuScene::FORM, LoadingScene::FORM,
                                        GameScene::FORM};

} // namespace qor
