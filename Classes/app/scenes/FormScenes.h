#pragma once

#include "qorCore/component/base/CreateT.h"
#include "qorCore/component/scene/BaseScene.h"

#include <functional>

// The scenes after the boot. Each is little more than the main form that it puts up.
namespace qor {

class LogoScene : public cc::CreateT<LogoScene, cc::BaseScene> {
public:
    /// The first form of every boot.
    static constexpr const char* FORM = "logo";

    bool init() override;
};

class CoverScene : public cc::CreateT<CoverScene, cc::BaseScene> {
public:
    bool init() override;
};

class MainMenuScene : public cc::CreateT<MainMenuScene, cc::BaseScene> {
public:
    bool init() override;
};

/// The battle, under its display.
class GameScene : public cc::CreateT<GameScene, cc::BaseScene> {
public:
    bool init() override;
};

/// Stands between two scenes for a moment. Without a continuation it stays.
class LoadingScene : public cc::CreateT<LoadingScene, cc::BaseScene> {
public:
    bool init() override;
    void onEnter() override;

    std::function<void()> continuation;
};

} // namespace qor
