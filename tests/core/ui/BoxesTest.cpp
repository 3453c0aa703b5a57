/*
 * Shows named probe forms in a UIScene, lets frames or seconds pass, and reads back the state or
 * the pixels of boxes, bars, particles and videos. Each test builds its own scene and fetches
 * elements by name after show(). The expected positions, percentages and times come from the probe
 * forms' data, so a change to a form can shift them.
 */
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/particles/ParticleGroup.h"
#include "qorCore/component/ui/UIAniBox.h"
#include "qorCore/component/ui/UIBGSprite.h"
#include "qorCore/component/ui/UIClipBox.h"
#include "qorCore/component/ui/UIParticleBox.h"
#include "qorCore/component/ui/UIProgressBar.h"
#include "qorCore/component/ui/UIVideoPlayBox.h"
#include "qorCore/component/ui/UIVideoPlayBoxCache.h"
#include "tessel/particles/ParticleSystem.h"
#include "tessel/render/ProgramState.h"
#include "tessel/render/Texture.h"
#include "tessel/scene/Sprite.h"
#include "tessel/widgets/ProgressTimer.h"
#include "tests/core/ui/Points.h"
#include "tests/support/Pixels.h"
#include "tests/support/game/UIScene.h"

#include <gtest/gtest.h>

namespace {

using namespace cc;
using support::isAt;
using support::isNear;
using support::UIScene;
using tessel::Color3B;

// Pairs the action index with the play state so one expectation covers both. It dereferences the
// player unchecked, so the box must already have one.
std::pair<int, AniPlayState> playing(const UIAniBox& box) {
    const BaseAniPlayer& player = *box.getAniPlayer()->getPlayer();
    return {player.getActionID(), player.getPlayState()};
}

TEST(Boxes, PlayTheirAnimationsByMode) {
    UIScene ui;
    ui.show("probe-boxes");
    EXPECT_EQ(playing(ui.get<UIAniBox>("held")).second, AniPlayState::Held);
    auto& box = ui.get<UIAniBox>("then-loop");
    // The second round proves that reset() returns a box that has reached its loop to action 0 in
    // Once mode, from where it moves on by itself again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(playing(box), std::pair(0, AniPlayState::Once));
        ui.runSeconds(0.5);
        EXPECT_EQ(playing(box), std::pair(1, AniPlayState::Loop));
        box.reset();
    }
    int finished = 0;
    box.setAnimationIDByEditorAniID(UIAniBox::EditorAniID::Third, AniPlayState::Once, [&](void*) { ++finished; });
    ui.runSeconds(1);
    EXPECT_EQ(playing(box).first, 2);
    EXPECT_EQ(finished, 1);
}

TEST(Boxes, AnEmptyOneGetsAPlayerOnlyForAnAnimationThatExists) {
    UIScene ui;
    ui.show("probe-boxes");
    auto& box = ui.get<UIAniBox>("empty");
    // None of these three calls may create a player: there is nothing to reset, no clip behind the
    // editor ID, and no clip of that name. The resize then answers {1, 1}.
    box.reset();
    box.setAnimationIDByEditorAniID(UIAniBox::EditorAniID::Second);
    box.setAnimationID("no such clip", 0);
    EXPECT_TRUE(isAt(box.resizeAniplayerByCollisionBox(), {1, 1}));
    EXPECT_FALSE(box.getAniPlayer());
    box.setAnimationID("probe-steps", 1);
    EXPECT_TRUE(isAt(box.resizeAniplayerByCollisionBox(), {2, 3}));
}

TEST(Boxes, DrawBackdropsAndClipTheirChildren) {
    UIScene ui(support::Drawing::OnRequest);
    UIBase& form = ui.show("probe-boxes");
    // Drawing happens on request, so pixel() needs a screenshot first, and a later change needs
    // another one before it can be seen.
    ui.screenshot();
    // The samples at x 98 and 102 lie on either side of the backdrop's edge, which pins it to
    // within four pixels.
    EXPECT_TRUE(isNear(ui.pixel({98, 756}), {128, 0, 0}));
    EXPECT_TRUE(isNear(ui.pixel({102, 756}), Color3B::BLACK));
    EXPECT_TRUE(isNear(ui.pixel({430, 804}), Color3B::GREEN));
    EXPECT_TRUE(isNear(ui.pixel({384, 758}), Color3B::BLACK));
    EXPECT_FALSE(form.getChildByName("masked"));

    const tessel::Vec2 panel{50, 50};
    EXPECT_FALSE(isNear(ui.pixel(panel), Color3B::BLACK));
    // At a threshold of 1 the panel is wholly dissolved, so the pixel that was not black before
    // must turn black.
    ui.get("dissolving").getBaseGLProgramState()->setUniformFloat("_DissolveThreshold", 1);
    ui.screenshot();
    EXPECT_TRUE(isNear(ui.pixel(panel), Color3B::BLACK));
}

TEST(Boxes, ACatcherDimsTheWindowAndRunsItsActionOnAReleaseOutside) {
    UIScene ui({.drawing = support::Drawing::OnRequest, .frameSize = {480, 1040}});
    for (const std::string form : {"probe-catch-box", "probe-catch-nine"}) {
        // Both forms call their element "catcher", so the scene is changed before the next form is
        // shown.
        ui.changeScene();
        ui.show(form);
        ui.screenshot();
        EXPECT_TRUE(isNear(ui.pixel({1, 1}), Color3B::RED) && isNear(ui.pixel({478, 1038}), Color3B::RED)) << form;
        int clicks = 0;
        ui.get("catcher").setTouchEndCallback([&clicks](UIBase*) { ++clicks; });
        // A tap on the catcher counts as a click but leaves it at x 240. The tap at {5, 5},
        // outside it, counts too and also runs the action that moves it to 250.
        ui.tapOn("catcher");
        EXPECT_EQ(ui.centreOf("catcher").x, 240) << form;
        ui.tap({5, 5});
        EXPECT_EQ(ui.centreOf("catcher").x, 250) << form;
        EXPECT_EQ(clicks, 2) << form;
    }
}

TEST(Boxes, ABarsTrackTrailsInAStraightLine) {
    UIScene ui;
    ui.show("probe-boxes");
    auto& bar = ui.get<UIProgressBar>("bar");
    // 30 of 60 gives 50 percent while the track still stands at 80. The track then loses 1 a
    // frame: 79 after one frame, 51 after 28 more. Five further frames would give 46, but it stops
    // at the bar's 50.
    bar.setPercent(30, 60, false);
    EXPECT_EQ(std::pair(bar.getPercent(), bar.getTrackPercent()), std::pair(50.f, 80.f));
    ui.runFrames();
    EXPECT_FLOAT_EQ(bar.getTrackPercent(), 79);
    bar.setPercent(50, true);
    ui.runFrames(28);
    EXPECT_FLOAT_EQ(bar.getTrackPercent(), 51);
    ui.runFrames(5);
    EXPECT_FLOAT_EQ(bar.getTrackPercent(), 50);
    // A maximum of 0 must not end in a division: the track reads 0 at once, without a frame being
    // run.
    bar.setPercent(5, 0, true);
    EXPECT_EQ(bar.getTrackPercent(), 0);
    bar.resetBarSize({300, 10});
    EXPECT_EQ(bar.getTrackBar()->getContentSize(), tessel::Size(300, 10));

    auto& clock = ui.get<UIProgressBar>("clock");
    // The cast to a reference throws if the bar is not a ProgressTimer, so it is a check in
    // itself.
    const auto& timer = dynamic_cast<tessel::ProgressTimer&>(*clock.getBaseBar());
    EXPECT_TRUE(timer.isReverseDirection());
    EXPECT_EQ(timer.getPercentage(), 25);
    clock.resetBarSize({80, 20});
    EXPECT_TRUE(isAt(timer.getBoundingBox().size.toVec2(), {80, 20}));
}

TEST(Boxes, ParticlesWaitForTheirDelayAndMayRemoveThemselves) {
    UIScene ui;
    ui.show("probe-boxes");
    const ParticleGroup* group = ui.get<UIParticleBox>("group").getParticleSystem();
    // The delay ends between the two checks, at 0.4 and 0.6 seconds.
    ui.runSeconds(0.4f);
    EXPECT_FALSE(group->isVisible());
    ui.runSeconds(0.2f);
    EXPECT_TRUE(group->isVisible());

    ui.runSeconds(5);
    auto& burst = ui.get<UIParticleBox>("burst");
    // By now the burst has taken itself out of the tree, and reset() must not bring it back. The
    // box still holds the system, so it can be asked for its parent. The untyped getter gives null
    // because this is no ParticleGroup.
    burst.reset();
    EXPECT_FALSE(burst.getParticleSystem());
    EXPECT_FALSE(burst.getParticleSystem<tessel::ParticleSystem*>()->getParent());
    EXPECT_FALSE(burst.getParticleSystem<tessel::ParticleSystem*>()->isActive());
}

TEST(Boxes, ALoopingVideoRunsItsActionOnceAndItsFunctionEveryTime) {
    UIScene ui;
    ui.show("probe-boxes");
    auto& film = ui.get<UIVideoPlayBox>("film");
    int ends = 0;
    // An unknown source type leaves the form's "intro" in place but still installs the function.
    // Each frame ends the film once here: 5 ends, none during the 5 paused frames, and 1 after
    // resuming make 6.
    film.playVideo(UIVideoPlayBox::SourceType{7}, "ignored", [&ends] { ++ends; });
    ui.runFrames(5);
    EXPECT_EQ(film.getVideoPlayer()->getSource(), "intro");
    EXPECT_EQ(film.getPositionX(), 250);
    UIVideoPlayBoxCache::getInstance().pauseAllVideoBoxPlayingStatus();
    ui.runFrames(5);
    UIVideoPlayBoxCache::getInstance().resumeAllVideoBoxStatus();
    ui.runFrames();
    EXPECT_EQ(ends, 6);
}

TEST(Boxes, BackgroundsOfOneImageKeepTheirOwnWrapModes) {
    UIScene ui;
    ui.show("probe-tiles");
    const auto textureOf = [&ui](const char* name) {
        return dynamic_cast<tessel::Sprite&>(*ui.get<UIBGSprite>(name).getChildren().front()).getTexture();
    };
    const tessel::Texture* mirrored = textureOf("mirrored");
    const tessel::Texture* repeated = textureOf("repeated");
    // Both expectations can hold only if the two sprites have separate textures, since one shared
    // texture has a single pair of wrap modes.
    EXPECT_EQ(std::pair(mirrored->getHorizontalWrap(), mirrored->getVerticalWrap()),
              std::pair(tessel::Wrap::MirroredRepeat, tessel::Wrap::ClampToBorder));
    EXPECT_EQ(std::pair(repeated->getHorizontalWrap(), repeated->getVerticalWrap()),
              std::pair(tessel::Wrap::Repeat, tessel::Wrap::Repeat));
}

} // namespace
