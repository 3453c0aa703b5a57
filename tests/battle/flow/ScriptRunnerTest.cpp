/*
 * Assembles binary level scripts byte by byte, loads them into the runner and checks the results
 * frame by frame. A script is a list of sub scripts with conditions and conducts, and in a frame
 * the first one whose conditions hold is run. The helpers encode single instructions, scriptFile()
 * joins them, and the fixture writes the file and starts the loop on a loaded scene. The runner is
 * a singleton whose global variables survive a restart, so loading resets the ones used here.
 */
#include "battle/flow/ScriptRunner.h"

#include "battle/flow/Scene.h"
#include "tests/battle/BattleTest.h"

#include <fstream>

namespace {

using qor::ScriptRunner;

// Variables that the game does not act on; the last is local.
constexpr int A = 1;
constexpr int B = 2;
constexpr int LOCAL = 30;
constexpr int ALWAYS = 2;

// Keeps the low byte alone, which lets the wider helpers pass shifted values without masking them.
std::string i8(int value) {
    return {static_cast<char>(value)};
}

// The high byte comes first: 258 becomes the bytes 1 and 2, and -1 becomes two bytes of 255.
std::string i16(int value) {
    return i8(value >> 8) + i8(value);
}

std::string i32(size_t value) {
    return i16(static_cast<int>(value >> 16)) + i16(static_cast<int>(value));
}

// Mode 1 assigns the value and mode 0 adds it; an unknown mode leaves the variable alone.
std::string set(int variable, int value, int mode = 1) {
    return i8(16) + i16(variable) + i8(mode) + i16(value);
}

std::string wait(int frames) {
    return i8(26) + i16(frames);
}

// The second 2 is the operator, which is equality in the table tested below.
std::string equals(int variable, int value) {
    return i8(2) + i16(variable) + i8(2) + i16(value);
}

struct Sub {
    std::vector<std::string> conducts;
    // By default a sub script runs while LOCAL is 0, so a conduct that sets LOCAL keeps it from
    // running again.
    std::vector<std::string> conditions{equals(LOCAL, 0)};
    int preCondition = ALWAYS;
};

std::string block(const std::string& head, const std::vector<std::string>& items) {
    std::string body;
    for (const std::string& item : items)
        body += item;
    // The size counts the items alone, without the head and the count byte.
    return i32(body.size()) + head + i8(static_cast<int>(items.size())) + body;
}

/// Part 1 of two holds the script and one dialog text.
std::string scriptFile(const std::vector<Sub>& subs) {
    std::string part = i16(1) + i16(static_cast<int>(subs.size()));
    for (const Sub& sub : subs)
        part += block(i8(sub.preCondition), sub.conditions);
    for (const Sub& sub : subs)
        part += block("", sub.conducts);
    const std::string dialog = i16(1) + i16(2) + i16(7) + i16(8) + i16(2) + "Hi";
    // Two parts need three offsets, counted from the end of the table. Part 0 is the two bytes of
    // a zero; part 1 starts at 2 and, if it is 10 bytes long, ends at 12.
    const auto section = [](const std::string& second) {
        return i16(2) + i32(0) + i32(2) + i32(2 + second.size()) + i16(0) + second;
    };
    return section(part) + section(dialog);
}

class LevelScript : public BattleTest {
protected:
    LevelScript() {
        startEmpty();
        loadScene("markers");
    }

    void load(const std::string& bytes, int part = 1) {
        const auto path = saveFolder() / "script.bin";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is loaded.
        std::ofstream(path, std::ios::binary) << bytes;
        runner.loadScript(path, part);
        runner.startLoopWithScene(layer().getLevelScene());
        runner.setSystemVariates(A, 0);
        runner.setSystemVariates(B, 0);
    }

    /// Runs the conducts once, from the next frame on.
    void once(std::vector<std::string> conducts) {
        // Comes first so that the default condition fails from then on and the list is not started
        // a second time.
        conducts.insert(conducts.begin(), set(LOCAL, 1));
        load(scriptFile({{conducts}}));
    }

    int value(int variable) const { return runner.getSystemVariates(variable); }

    ScriptRunner& runner = ScriptRunner::getInstance();
};

TEST(ScriptComparison, EachOperatorOnLessEqualAndGreater) {
    // Each string holds the results for 4, 5 and 6 against 5: greater, at least, equal, at most,
    // less, unequal. Operator 6 does not exist and is false.
    const std::vector<std::string> expected{"001", "011", "010", "110", "100", "101", "000"};
    for (int operation = 0; operation < std::ssize(expected); ++operation) {
        std::string results;
        for (const int a : {4, 5, 6})
            results += ScriptRunner::compare(a, 5, operation) ? '1' : '0';
        EXPECT_EQ(results, expected[operation]) << operation;
    }
}

TEST_F(LevelScript, TheFirstSubScriptThatPassesRuns) {
    const std::string neverHolds = i8(3) + i16(0);
    // The first fails on its second condition, as all of them must hold; the second fails on its
    // condition and the third on its precondition. The fourth passes because a variable outside
    // the range reads as -1. The fifth would pass too, but comes too late.
    load(scriptFile({{{set(A, 1)}, {equals(LOCAL, 0), equals(B, 9)}},
                     {{set(A, 2)}, {neverHolds}},
                     {{set(A, 3)}, {}, 1},
                     {{set(A, 4)}, {equals(500, -1)}},
                     {{set(A, 5)}, {}}}));
    runFrames();
    EXPECT_EQ(value(A), 4);
    EXPECT_EQ(runner.getScript().getDialogText(0), "Hi");
    EXPECT_EQ(runner.getScript().getDialogText(1), "");
}

TEST_F(LevelScript, PreConditionsTellWhetherTheHeroIsInTheActiveBox) {
    load(scriptFile({{{set(A, 1)}, {}, 0}, {{set(A, 2)}, {}, 5}}));
    runFrames();
    EXPECT_EQ(value(A), 1);
    // The first sub script that passes wins, so a 2 in A also shows that precondition 0 no longer
    // holds at this place.
    hero().setPositionX(265);
    runFrames();
    EXPECT_EQ(value(A), 2);
}

TEST_F(LevelScript, ConductsWithoutEffectAreSkippedWhole) {
    // Pairs of opcode and operand size. Opcodes 10, 16, 22 and 26 are left out because they have
    // effects that other tests check.
    const std::vector<std::pair<int, int>> sizes{{0, 7},  {1, 14}, {2, 6},  {3, 7},  {4, 2},  {5, 6},  {6, 7},  {7, 5},
                                                 {8, 5},  {9, 5},  {11, 7}, {12, 5}, {13, 3}, {14, 1}, {15, 5}, {17, 1},
                                                 {18, 1}, {19, 1}, {20, 4}, {21, 6}, {23, 6}, {24, 2}, {25, 4}, {27, 1},
                                                 {31, 9}, {32, 3}, {33, 2}, {34, 2}, {35, 0}, {-3, 0}};
    std::vector<std::string> conducts;
    // The operands are filled with 26, the opcode of a wait. If too few bytes were skipped, the
    // rest would be read as a wait of 6682 frames; if too many, the set after it would be lost. In
    // both cases A would not become 1 in the next frame.
    for (const auto& [opcode, size] : sizes)
        conducts.push_back(i8(opcode) + std::string(size, 26));
    // These three carry a count, here 3, followed by that many entries of the given size.
    for (const auto& [opcode, size] : {std::pair{28, 2}, {29, 7}, {30, 14}})
        conducts.push_back(i8(opcode) + i16(3) + std::string(3 * size, 26));

    for (const std::string& conduct : conducts) {
        once({conduct, set(A, 1)});
        runFrames();
        EXPECT_EQ(value(A), 1) << "opcode " << int{conduct[0]};
    }
}

TEST_F(LevelScript, AWaitSkipsThatManyFrames) {
    // wait(0) costs no frame, so A is 5 in the first one. The wait then skips three frames, and in
    // the fifth mode 0 adds 2 to make 7. Mode 7 is unknown and changes nothing.
    once({wait(0), set(A, 5), wait(3), set(A, 2, 0), set(14, 0), set(A, 9, 7), set(B, 1, 2)});
    std::vector<int> seen;
    for (int frame = 0; frame < 6; ++frame) {
        runFrames();
        seen.push_back(value(A));
    }
    EXPECT_EQ(seen, (std::vector{5, 5, 5, 5, 7, 7}));
    EXPECT_FALSE(runner.isRunning());
}

TEST_F(LevelScript, AShakeNeedsBothOfItsValues) {
    // The byte after the opcode tells which of the two values follows. Nothing moves while one is
    // set, and the value 6 becomes the shift of the layer.
    once({i8(22) + i8(0) + i16(6), wait(5), i8(22) + i8(1) + i16(10)});
    const auto shakes = [] { return layer().getPositionX() != 0; };
    EXPECT_FALSE(runUntil(shakes, 6));
    EXPECT_TRUE(runUntil(shakes, 6));
    EXPECT_EQ(layer().getPositionX(), 6);
}

TEST_F(LevelScript, ARestartEndsADialogAndResetsOnlyLocalVariables) {
    // Opcode 10 opens a dialog that holds the script, so A is not set to 4 however many frames
    // pass.
    once({set(A, 3), i8(10) + std::string(8, 0), set(A, 4)});
    runFrames(10);
    EXPECT_EQ(value(A), 3);
    runner.startLoopWithScene(layer().getLevelScene());
    EXPECT_EQ(value(LOCAL), 0);
    EXPECT_EQ(value(A), 3);
    EXPECT_FALSE(runner.isRunning());
}

TEST_F(LevelScript, StartingTheWavesReplacesTheScriptThatIsRunning) {
    const int scene = layer().getSceneId();
    // Variable 19 starts the waves, which load a new scene. The rest of the current frame is still
    // carried out, so A is set, but the script does not come back after its wait to set B.
    once({set(19, 1), set(A, 1), wait(1), set(B, 1)});
    runFrames(5);
    EXPECT_NE(layer().getSceneId(), scene);
    EXPECT_EQ(text("tb6"), "1/3");
    EXPECT_EQ(value(A), 1);
    EXPECT_EQ(value(B), 0);
}

TEST_F(LevelScript, VariablesCommandTheHeroAndEndTheLevel) {
    // Variables 17 and 22 put the hero under a shield at height 500, clearing 17 takes the shield
    // away, and 9 wins the level. The checks lie at frames 65 and 75, on either side of the wait's
    // end.
    once({set(17, 1), set(22, 1), wait(70), set(17, 0), set(9, 1)});
    runFrames(65);
    EXPECT_TRUE(hero().isShielded());
    EXPECT_NEAR(hero().getPositionY(), 500, 0.01);
    runFrames(10);
    EXPECT_FALSE(hero().isShielded());
    EXPECT_TRUE(layer().isWon());
}

TEST_F(LevelScript, AScriptedPauseStopsTheBattleUntilItIsLifted) {
    once({set(4, 1)});
    runFrames();
    const float y = layer().getLevelScene()->getPositionY();
    runFrames(5);
    EXPECT_EQ(layer().getLevelScene()->getPositionY(), y);
    layer().resumeAllActions();
    runFrames(2);
    // Two frames at the scroll step of 1.5 make 3 units, so nothing is caught up for the time of
    // the pause.
    EXPECT_EQ(layer().getLevelScene()->getPositionY(), y - 3);
}

TEST_F(LevelScript, BrokenFilesRunNothingHarmful) {
    const std::string whole = scriptFile({{{set(LOCAL, 1), wait(1), set(A, 1)}}});
    // Part 0 is empty and the other two do not exist; each has to load as a script with no sub
    // scripts.
    for (const int part : {-1, 0, 2}) {
        load(whole, part);
        EXPECT_EQ(runner.getScript().getSubScriptCount(0), 0) << part;
    }
    for (size_t place = 0; place < whole.size(); ++place) {
        std::string spoilt = whole;
        spoilt[place] = '\x7f';
        // Each byte is tried in two ways: the file is cut off before it, or the byte is replaced
        // by 127, which inflates sizes, counts and offsets. Running some frames makes sure that
        // what was loaded can also be carried out.
        for (const std::string& bytes : {whole.substr(0, place), spoilt}) {
            load(bytes);
            runFrames(3);
            EXPECT_LE(runner.getScript().getSubScriptCount(0), 10);
        }
    }
}

} // namespace
