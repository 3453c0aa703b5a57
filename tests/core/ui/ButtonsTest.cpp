/*
 * Sends touches to buttons, skill buttons and sticks, and checks the callbacks, clips and
 * ControlManager states that result. Callbacks append letters to one string, so a test compares
 * the whole order of events at once. Reading that string through take() also empties it, so each
 * expectation covers only what happened since the one before. States in the control manager and
 * timed effects need frames to run before they are read.
 */
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/scene/ControlManager.h"
#include "qorCore/component/ui/UIButton.h"
#include "qorCore/component/ui/UIJoyStick.h"
#include "qorCore/component/ui/UIJoyStickWithFourButton.h"
#include "qorCore/component/ui/UISkillButton.h"
#include "tessel/loop/Director.h"
#include "tessel/loop/View.h"
#include "tests/core/ui/Points.h"
#include "tests/support/game/UIScene.h"

#include <gtest/gtest.h>

namespace {

using namespace cc;
using support::isAt;
using tessel::Vec2;
using State = ControlManager::ControlState;

// The control manager is a singleton that outlives the fixture, so the constructor sets its counts
// again for each test. Two button slots are needed because the "reporting" button uses index 1;
// the stick uses index 0.
class Buttons : public testing::Test {
protected:
    Buttons() {
        ui.show("probe-buttons");
        controls.initButtonControlCount(2);
        controls.initJoyControlCount(1);
    }

    /// Notes e(nter), c(lick), x (cancel) and d(ouble), and gives the control's centre.
    Vec2 watch(UIBase& control) {
        // The double callback is left alone, so a test that wants a 'd' sets it itself. The centre
        // is the one at the time of the call and does not follow a control that moves later.
        control.setTouchEnterCallback(note('e'));
        control.setTouchEndCallback(note('c'));
        control.setTouchCancelCallback(note('x'));
        return control.getTouchRectInWorldTransform().getCenter();
    }
    // The callback keeps a pointer to the fixture. All controls write to the same string, so the
    // order is kept across them.
    UIBase::TouchCallback note(char letter) {
        return [this, letter](UIBase*) { heard += letter; };
    }
    std::string take() { return std::exchange(heard, ""); }
    static void cancelTouches() { tessel::Director::instance().getView()->cancelTouches(); }

    support::UIScene ui;
    ControlManager& controls = ControlManager::getInstance();
    std::string heard;
};

TEST_F(Buttons, ShrinkWhileDownAndClickOnlyWhenReleasedWithoutHavingLeft) {
    UIBase& button = ui.get("plain");
    const Vec2 centre = watch(button);
    ui.touchDown(centre);
    ui.runFrames(3);
    EXPECT_FLOAT_EQ(button.getScale(), 0.7f);
    // An offset of 50 is still inside and clicks, while 51 below is already outside.
    ui.touchUp(centre + Vec2(50, 30));
    ui.runFrames(3);
    EXPECT_FLOAT_EQ(button.getScale(), 1);
    EXPECT_EQ(take(), "ec");

    // Once the finger has left, coming back does not restore the click: the release at the centre
    // adds no 'c'.
    ui.touchDown(centre);
    ui.touchMove(centre + Vec2(51, 0));
    ui.touchMove(centre + Vec2(52, 0));
    ui.touchMove(centre);
    ui.touchUp(centre);
    EXPECT_EQ(take(), "exx");

    ui.touchDown(centre);
    cancelTouches();
    EXPECT_EQ(take(), "ex");
}

TEST_F(Buttons, ThatScrolledUnderTheFingerDoNotClick) {
    const Vec2 centre = watch(ui.get("plain"));
    // 19 is the last distance that still clicks and 20 the first that counts as scrolling, unless
    // the check is ignored.
    for (auto [distance, ignoring, expected] : {std::tuple{19, false, "ec"}, {20, false, "ex"}, {20, true, "ec"}}) {
        ui.manager.setIgnoreScrollCheck(ignoring);
        // The previous round moved the holder, so it goes back first. The touch stays at one point
        // of the screen while the button travels with its holder.
        ui.get("holder").setPosition(240, 427);
        ui.touchDown(centre);
        ui.get("holder").setPositionY(427.f + distance);
        ui.touchUp(centre);
        EXPECT_EQ(take(), expected) << distance;
    }
}

TEST_F(Buttons, RefuseATouchWhileAnythingHoldsThemBack) {
    UIBase& button = ui.get("plain");
    const Vec2 centre = watch(button);
    // Each entry puts one obstacle in place or takes it away. The button belongs to touch group
    // bit 1, so mask 2 shuts it out and mask 3 lets it in. The last entry does nothing when
    // switched off, because a lock of 1 has to run out by itself.
    const std::vector<std::function<void(bool)>> obstacles{
        [&](bool on) { button.setEnableUserTouch(!on); },
        [&](bool on) { ui.get("holder").setVisible(!on); },
        [&](bool on) { ui.manager.setTouchGroupMask(on ? 2 : 3); },
        [&](bool on) { on ? ui.manager.setTouchLockCounter(1) : void(); },
    };
    // The second tap must click, which proves that the silence before it came from the obstacle
    // and not from a missed target.
    for (const auto& obstacle : obstacles) {
        obstacle(true);
        ui.tap(centre);
        EXPECT_EQ(take(), "");
        obstacle(false);
        ui.tap(centre);
        EXPECT_EQ(take(), "ec");
    }
    // Two more refusals share one check: a press by finger 1 on a button in single-touch mode, and
    // a tap on an element whose enter action is still running.
    ui.touchDown(centre, 1);
    ui.get("late").runEnterAction();
    ui.tap(watch(ui.get("late")));
    EXPECT_EQ(take(), "");
}

TEST_F(Buttons, LetNoPressStopTheActionOfAClickBeforeItHasRun) {
    ui.popUp("probe-popup");
    const Vec2 closer = ui.centreOf("close-now");
    // All in one frame, before the click's action takes its first step; then the finger slides off.
    ui.touchDown(closer);
    ui.touchUp(closer);
    ui.touchDown(closer);
    ui.touchMove(closer + Vec2(0, 300));
    ui.touchUp(closer + Vec2(0, 300));
    // The second press slid off without a click, yet the first click's action must still run and
    // close the form within these frames.
    ui.runFrames(2);
    EXPECT_FALSE(ui.manager.isPopUpFormExit("probe-popup"));

    ui.popUp("probe-popup");
    // An undisturbed tap closes the form without any further frames being run here.
    ui.tapOn("close-now");
    EXPECT_FALSE(ui.manager.isPopUpFormExit("probe-popup"));
}

TEST_F(Buttons, TellDoubleTapsAndHolds) {
    UIBase& button = ui.get("plain");
    button.setTouchDoubleCallback(note('d'));
    // The rounds build on each other. A tap 10 frames after the first makes a double, the next one
    // starts afresh, 13 frames are too long for a pair, and that late tap then pairs with the last
    // one.
    for (auto [framesBefore, expected] : {std::pair{0, ""}, {10, "d"}, {0, ""}, {13, ""}, {0, "d"}}) {
        ui.runFrames(framesBefore);
        ui.tapOn("plain");
        EXPECT_EQ(take(), expected) << framesBefore;
    }

    int ticks = 0;
    button.setTouchingCallback([&ticks](UIBase*) { ++ticks; });
    button.setTouchAndHoldCallback(note('h'), 1);
    for (int press = 1; press <= 2; ++press) {
        // The pause keeps the second press from counting as a double tap.
        ui.runSeconds(0.5);
        ui.touchDown(ui.centreOf("plain"));
        // The hold is due after 1 second, which is 60 frames: silent at 57, heard at 57 + 3. The
        // 90 frames that follow bring the press to 150, and one tick every 3 frames gives 50. A
        // repeated 'h' from the first press would show up in the second press's empty check.
        ui.runFrames(57);
        EXPECT_EQ(take(), "");
        ui.runFrames(3);
        EXPECT_EQ(take(), "h");
        ui.runFrames(90);
        EXPECT_EQ(ticks, 50 * press);
        ui.touchUp(ui.centreOf("plain"));
    }
}

TEST_F(Buttons, CanShowAPressedAnimationAndReportToTheControlManager) {
    // The reference is taken once, so the button has to keep the same player while it switches
    // from action 0 to action 1 and back.
    const AniPlayer& player = *ui.get<UIButton>("animated").getAniPlayer();
    ui.touchDown(ui.centreOf("animated"));
    EXPECT_EQ(player.getPlayer()->getActionID(), 1);
    EXPECT_EQ(player.getPlayer()->getPlayState(), AniPlayState::Once);
    ui.touchUp(ui.centreOf("animated"));
    EXPECT_EQ(player.getPlayer()->getActionID(), 0);

    ui.touchDown(ui.centreOf("reporting"));
    // The manager's state is read after a frame has run. Pressed comes first, Held a few frames
    // later, and a release must end Held.
    ui.runFrames();
    EXPECT_TRUE(controls.testButtonState(1, State::Pressed));
    ui.runFrames(3);
    EXPECT_TRUE(controls.testButtonState(1, State::Held));
    ui.touchUp(ui.centreOf("reporting"));
    ui.runFrames();
    EXPECT_TRUE(controls.testButtonState(1, State::Released));
    EXPECT_FALSE(controls.testButtonState(1, State::Held));
}

TEST_F(Buttons, ReportToTheControlManagerWhateverCallbacksAFormGivesThem) {
    auto& button = ui.get<UIButton>("reporting");
    const Vec2 centre = watch(button);
    button.setTouchDoubleCallback(note('d'));
    button.setTouchingCallback([](UIBase*) {});
    // Callbacks and reporting must not displace each other: the letters are the same in both
    // rounds, and only the manager's states follow the flag.
    for (bool reporting : {true, false}) {
        // Sets the slots up anew, so the second round does not start from the states of the first.
        controls.initButtonControlCount(2);
        button.setReportToControlManager(reporting);
        const auto seen = [this](State state) {
            ui.runFrames();
            return controls.testButtonState(1, state);
        };
        ui.touchDown(centre);
        const bool pressed = seen(State::Pressed);
        ui.runFrames(3);
        const bool held = seen(State::Held);
        ui.touchUp(centre);
        const bool released = seen(State::Released);
        ui.touchDown(centre);
        const bool doubled = seen(State::DoubleTapped);
        ui.touchUp(centre);
        EXPECT_EQ((std::array{pressed, held, released, doubled}),
                  (std::array{reporting, reporting, reporting, reporting}));
        // The first press and release give "ec". The second press gives 'e' and then 'd' while
        // still down, and its release gives 'c'.
        EXPECT_EQ(take(), "ecedc") << reporting;
    }
}

TEST_F(Buttons, InMultiTouchModeFollowOneFingerAndAreAlwaysReleased) {
    auto& button = ui.get<UIButton>("multi");
    const Vec2 centre = watch(button);
    // Finger 2 owns the button, so a whole tap by another finger adds nothing, and only finger 2's
    // release clicks.
    ui.touchDown(centre, 2);
    ui.tap(centre);
    EXPECT_EQ(take(), "e");
    ui.touchUp(centre, 2);
    EXPECT_EQ(take(), "c");
    EXPECT_FALSE(button.isPressed());

    ui.touchDown(centre, 1);
    cancelTouches();
    EXPECT_EQ(take(), "ex");

    // Disabling the button mid-press swallows both the release and the next tap. The final "ec"
    // shows that it did not stay bound to the first finger: 'e' + "ec" = "eec".
    ui.touchDown(centre);
    button.setTouchEnable(false);
    ui.touchUp(centre);
    ui.tap(centre);
    button.setTouchEnable(true);
    ui.tap(centre);
    EXPECT_EQ(take(), "eec");
}

TEST_F(Buttons, ASkillButtonShowsWhatItsProviderSaysButKeepsItsFirstIcon) {
    auto& skill = ui.get<UISkillButton>("skill");
    UISkillButton::UISkillShowData wanted{ui.get<UIButton>("animated").getAnimationIdByEditorAniId({}), false, 3};
    // The lambda holds wanted by reference, so changing wanted below reaches the button without
    // setting a new provider.
    skill.setShowDataProvider([&wanted](UISkillButton*, UISkillButton::UISkillShowData& data, int skillId) {
        EXPECT_EQ(skillId, 7);
        data = wanted;
    });
    ui.runFrames(2);
    const tessel::Node* icon = skill.getIcon();
    EXPECT_EQ(icon->getParent(), skill.getButton());
    EXPECT_TRUE(skill.getOverlay()->isVisible() && skill.getNumberLabel()->isVisible());
    EXPECT_EQ(skill.getNumberLabel()->getString(), "3");

    // The flag set to true hides the overlay and a count of 0 hides the number. A new icon ID must
    // not replace the icon node.
    wanted = {{wanted.icon.fileID, 2}, true, 0};
    ui.runFrames(2);
    EXPECT_EQ(skill.getIcon(), icon);
    EXPECT_FALSE(skill.getOverlay()->isVisible() || skill.getNumberLabel()->isVisible());
}

TEST_F(Buttons, AJoystickReportsAngleAndStrengthAndEasesBack) {
    auto& stick = ui.get<UIJoyStick>("stick");
    const Vec2 centre = ui.centreOf("stick");
    ui.touchDown(centre + Vec2(25, 0));
    // A second finger that comes and goes must not move the stick or let go of it.
    ui.touchDown(centre, 1);
    ui.touchUp(centre, 1);
    ui.runFrames();
    // Angles run clockwise from straight up, so a push to the right is 90.
    EXPECT_EQ(controls.getJoyState(0, State::Held).x, 90);
    EXPECT_EQ(controls.getJoyState(0, State::Held).y, 25);
    // Every point lies far outside the stick. Trying 99 directions catches a rounding error that
    // would leave the strength just off 100.
    for (int i = 1; i < 100; ++i) {
        ui.touchMove(centre + Vec2(3 * i, -400));
        ASSERT_EQ(stick.getStrength(), 100) << i;
    }
    ui.touchMove(centre + Vec2(300, -400));
    // The offset (300, -400) has length 500, which gives the direction (0.6, -0.8).
    EXPECT_TRUE(isAt(stick.getDirection(), {0.6, -0.8}));
    ui.runFrames(20);
    cancelTouches();
    ui.runFrames();
    EXPECT_FALSE(stick.isHeld() || controls.testJoyState(0, State::Held));
    EXPECT_TRUE(isAt(stick.getStick()->getPosition(), {65, 30}));

    // Switching the stick off refuses the new touch but does not halt the easing. By the last
    // check the knob has moved by (-7.5, 10), straight back along the line it was pushed out on.
    stick.InActive();
    ui.touchDown(centre);
    EXPECT_FALSE(stick.isHeld());
    stick.Active();
    ui.runFrames();
    EXPECT_TRUE(isAt(stick.getStick()->getPosition(), {57.5, 40}));
}

TEST_F(Buttons, ADirectionPadLightsTheButtonOfItsSector) {
    auto& pad = ui.get<UIJoyStickWithFourButton>("pad");
    const Vec2 centre = ui.centreOf("pad");
    ui.touchDown(centre);
    // Sectors are centred on up, right, down and left. (-7, 40) is slightly left of up and must
    // wrap round to button 0; (20, 35) is about 30 degrees and still up; (30, 30) is exactly 45
    // and belongs to the right. (0, 20) is too near the centre to light anything.
    const std::vector<std::pair<Vec2, int>> cases{{{-7, 40}, 0}, {{20, 35}, 0},  {{30, 30}, 1},
                                                  {{0, -40}, 2}, {{-40, 10}, 3}, {{0, 20}, -1}};
    for (const auto& [offset, lit] : cases) {
        ui.touchMove(centre + offset);
        for (int button = 0; button < 4; ++button)
            EXPECT_EQ(pad.isButtonLit(button), button == lit) << offset.x << ' ' << button;
    }
    ui.touchMove(centre + Vec2(0, -40));
    ui.runFrames(3);
    EXPECT_EQ(dynamic_cast<AniPlayer&>(*pad.getChildren().front()).getPlayer()->getActionID(), 5);
}

TEST_F(Buttons, SticksAndSkillsCanBeMadeInCode) {
    // The indexes are looked up first, then the form's own stick is removed so that it cannot take
    // the touches meant for the new one.
    const auto& block = ui.manager.getUIDataIndexByName("probe-buttons", "stick");
    ui.get("stick").removeFromParent();
    auto* round = ui.add(UIJoyStick::create(block.formIndex, block.blockIndex, UIJoyStick::TouchMode::Single));
    const Vec2 centre = watch(*round);
    round->setTouchDoubleCallback(note('d'));
    // The touch area is round: (45, 45) is about 64 from the centre and stays silent, while (50,
    // 0) is still inside. The last two taps make the double.
    ui.tap(centre + Vec2(45, 45));
    ui.tap(centre + Vec2(50, 0));
    ui.tap(centre);
    EXPECT_EQ(take(), "ecedc");

    // With no pictures and an empty size there is no range to measure a push against, so the
    // strength must stay 0.
    auto* point = ui.add(UIJoyStick::create(nullptr, nullptr, Vec2(400, 100), tessel::Size()));
    ui.drag({400, 100}, {420, 100});
    EXPECT_EQ(point->getStrength(), 0);

    auto* skill = ui.add(UISkillButton::create("probe-steps", AnimationID{0, 0}, AnimationID{0, 1}));
    // The position has to be set before watch(), which measures the centre when called.
    skill->setPosition(400, 200);
    ui.tap(watch(*skill) + Vec2(19, 9));
    EXPECT_EQ(take(), "ec");
}

} // namespace
