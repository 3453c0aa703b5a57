/*
 * Runs scripted emitter groups for a few frames and checks the counters and positions that their
 * scripts leave. Each case of a table places its own group at (100, 500), so the groups of one
 * test play side by side through the same frames and are compared afterwards.
 */
#include "battle/bullets/BezierEasing.h"
#include "data/GameData.h"
#include "tests/battle/Arena.h"

namespace qor {
namespace {

using support::IsAt;
using Script = BulletScriptM;
using Group = BulletEmitterGroup;

class Scripts : public support::Arena {
protected:
    using Arena::Arena;

    Group* run(std::vector<Script> scripts) {
        BulletEmitterGroupM& model = group(hull());
        model.scripts = {{.scripts = std::move(scripts)}};
        return place(model, {100, 500});
    }

    static Script ease(int frame, short prop, char mode, float value, int frames, char easing = 0) {
        return {atFrame(frame, prop, value).conditions, prop, mode, value, frames, easing};
    }
};

/// The design offset is (0, 53).
class ScriptsOnATallScreen : public Scripts {
protected:
    ScriptsOnATallScreen() : Scripts({.frameSize = {480, 960}}) {}
};

// An empty condition list holds in all ten frames; greater than 3 with less than 7 holds at 4, 5
// and 6. In the last case the second script puts the frame counter back to 0 at 3, so 2 comes
// round every third frame, three times in ten.
TEST_F(Scripts, AScriptFiresInEveryFrameInWhichAllItsConditionsHold) {
    const auto count = [](std::vector<Condition> conditions) {
        return Script{.conditions = std::move(conditions), .prop = Group::SHARED_COUNTER, .value = 1};
    };
    const std::pair<Group*, int> cases[] = {
        {run({count({})}), 10},
        {run({count({{0, Script::EQUAL, 4}})}), 1},
        {run({count({{0, Script::GREATER, 3}, {0, Script::LESS, 7}})}), 3},
        {run({count({{0, 3, 4}})}), 0},
        {run({count({{0, Script::EQUAL, 2}}), atFrame(3, Group::FRAME_COUNTER, 0)}), 3},
    };
    runFrames(10);
    for (const auto& [holder, expected] : cases)
        EXPECT_EQ(holder->getSharedCounter(), expected);
}

// Two frames in, a four-frame easing is a quarter done: 100 to 180 stands at 120, and the in-out
// curve has added 80 x 0.125 = 10. The later easing of the same property takes over from the
// 40-frame one, and AT_ONCE gives 7 itself in spite of ADD.
TEST_F(Scripts, EasingsFollowTheirModeAndCurve) {
    const std::tuple<Group*, float, float> cases[] = {
        {run({ease(1, Group::X, Script::ABSOLUTE, 180, 4)}), 120, 180},
        {run({ease(1, Group::X, Script::ADD, 80, 4, Script::IN_OUT)}), 110, 180},
        {run({ease(1, Group::X, Script::SUBTRACT, 40, 4)}), 90, 60},
        {run({ease(1, Group::X, Script::ADD, 400, 40), ease(3, Group::X, Script::ABSOLUTE, 0, 2)}), 110, 0},
        {run({ease(1, Group::X, Script::ADD, 7, 4, Script::AT_ONCE)}), 7, 7},
    };
    runFrames(2);
    for (const auto& [holder, early, late] : cases)
        EXPECT_FLOAT_EQ(holder->getPositionX(), early);
    runFrames(10);
    for (const auto& [holder, early, late] : cases)
        EXPECT_FLOAT_EQ(holder->getPositionX(), late);
}

// A target height gets 53 added, so 300 becomes 353, but 854 set directly lands on the screen's
// top edge, 960. A negative easing target is moved down instead, to -153, and ADD takes no offset.
// Conditions read design heights: 500 on the screen is 447.
TEST_F(ScriptsOnATallScreen, HeightsMoveByTheDesignOffset) {
    const std::pair<Group*, float> cases[] = {
        {run({atFrame(1, Group::Y, 300)}), 353},
        {run({atFrame(1, Group::Y, 854)}), 960},
        {run({ease(1, Group::Y, Script::ABSOLUTE, 854, 1)}), 907},
        {run({ease(1, Group::Y, Script::ABSOLUTE, -100, 1)}), -153},
        {run({ease(1, Group::Y, Script::ADD, 10, 1)}), 510},
        {run({{.conditions = {{Group::Y, Script::EQUAL, 447}}, .prop = Group::Y, .value = 0}}), 53},
    };
    runFrames(3);
    for (const auto& [holder, y] : cases)
        EXPECT_FLOAT_EQ(holder->getPositionY(), y);
}

TEST_F(Scripts, ANegativeEasingOfPropertyEightOnlyRaisesTheRamTrigger) {
    Group* holder = run({ease(1, Group::HP_PERCENT_OR_POSITION, Script::ABSOLUTE, -1, 1)});
    runFrames(3);
    EXPECT_TRUE(GameData::getInstance().ramTriggers[0]);
    EXPECT_THAT(holder->getPosition(), IsAt(100, 500));
}

// Three frames bring the curve to its middle, (140, 560). The easing adds only its own change in
// each frame, so the 5 moved by hand is still there at the end: 185, not 180.
TEST_F(Scripts, ABezierEasingKeepsWhatOthersMove) {
    Group* holder = run({});
    holder->runAction(BezierEasing::create(4, 0, Group::HP_PERCENT_OR_POSITION, {{100, 580}, {180, 580}, {180, 500}}));
    runFrames(3);
    EXPECT_THAT(holder->getPosition(), IsAt(140, 560));
    holder->setPositionX(145);
    runFrames(5);
    EXPECT_THAT(holder->getPosition(), IsAt(185, 500));
}

} // namespace
} // namespace qor
