/*
 * Builds the binary tables of emitters and groups byte by byte, writes them to disk and checks
 * what BulletManager makes of them. The helpers nest as the format does: single values are joined
 * into records, and records are put behind a count. EMITTERS and GROUPS belong together, since the
 * group entries refer to emitters by name. The manager is one shared instance, so a test of the
 * tables has to load its own files before it reads anything.
 */
#include "battle/bullets/BulletManager.h"

#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace qor {
namespace {

using testing::ElementsAre;

/// Big-endian bytes: a number is 16 bits, a text has its length in front.
std::string field(int number) {
    // Negative numbers go out in two's complement, -1 as FF FF, and bits above the sixteenth are
    // dropped. 65000 is written as FD E8, the same bytes as -536, so the reader has to know which
    // fields are unsigned.
    return {static_cast<char>(number >> 8), static_cast<char>(number)};
}
std::string field(const std::string& text) {
    return field(static_cast<int>(text.size())) + text;
}
std::string fields(const auto&... values) {
    return (field(values) + ...);
}

// Nothing in the record marks where a field begins, so one value too many or too few shifts the
// meaning of those behind it.
std::string emitter(const char* name, int action, const char* image) {
    return fields(name, "ship", action, 0, -1, -300, "1;2", 0x142, 7, image, "-3;10002", 25, 65000, 12, "3", "270+5",
                  "60", -1, "12+3", "4", "2", 6, "-1", "55", 85, 1, 10, -5, "1.5", "0.25", 0x80FF, 0x2010, 0, 0x183,
                  "die.wav", 2, 9, 3, "pew.wav;;2;6");
}

// The two flag texts differ only in their capital, yet the group test expects movable false and
// dormant true from them.
std::string entry(const char* name, const char* main, const std::string& scripts = field(0)) {
    return fields(name, 10, -20, "True", "true", main) + scripts;
}

std::string group(const std::vector<std::string>& entries) {
    std::string record = fields("name", 0, static_cast<int>(entries.size()));
    for (const std::string& each : entries)
        record += each;
    return record + fields("4;5", "boom.wav");
}

// The name a is there twice: a lookup by name has to give index 0, while the third record is
// reached by its index 2.
const std::string EMITTERS =
    field(3) + emitter("a", 1, "dot.png") + emitter("b", -1, "x/bullets/dot.png") + emitter("a", 2, "");
// Two condition triples follow each other: -1, 0, "skipped" and 2, 2, "0.5". The first has to be
// read to its end and dropped, or the 15 and the values after it would land in the wrong fields.
const std::string SCRIPTS = fields(1, 7, 8, 1, -1, 0, "skipped", 2, 2, "0.5", 0, 15, 1, "-2.5", 30, 2, 0);
// Group 0 is complete, 1 has two main entries, 2 has none, 3 names an emitter that does not exist
// and 4 has no entries.
const std::string GROUPS = field(5) + group({entry("a", "true", SCRIPTS), entry("b", "false"), entry("a", "")}) +
                           group({entry("a", "true"), entry("b", "true")}) + group({entry("a", "false")}) +
                           group({entry("a", "true"), entry("unknown", "false")}) + group({});

class BulletFiles : public testing::Test, public support::TestEngine {
protected:
    void load(const std::string& emitters, const std::string& groups) {
        writeFile("e.bin", emitters);
        writeFile("g.bin", groups);
        EXPECT_TRUE(manager.initWithBin("e.bin", "g.bin"));
    }

    BulletManager& manager = BulletManager::getInstance();
};

TEST_F(BulletFiles, EveryFieldOfAnEmitterIsRead) {
    load(EMITTERS, GROUPS);
    const BulletEmitterM& a = *manager.getEmitterM("a");
    EXPECT_EQ(std::tuple(a.index, a.animationFile, a.animationAction, a.firstWaveDelay, a.lifeOrHp, a.flags, a.kind),
              std::tuple(0, "ship", 1, 1, -300, 0x142, BulletKind::LockAtOnce));
    // A bare image name gets the bullets/ folder in front; a name that has a path, as in emitter
    // b, and an empty one stay as they are.
    EXPECT_EQ(std::tuple(a.bulletImage, a.attack, a.startOffsetAngle, a.startDistance, a.waveCount, a.imageInfoId),
              std::tuple("bullets/dot.png", 25, 65000, 12, -1, 6));
    // base() leaves out the spread behind the plus, so "270+5" compares as 270.
    EXPECT_THAT((std::array{a.shotsPerFire.base(), a.beginAngle.base(), a.angleRange.base(), a.waveInterval.base(),
                            a.bulletsPerWave.base(), a.bulletInterval.base(), a.bulletLife.base(), a.speed.base()}),
                ElementsAre(3, 270, 60, 12, 4, 2, -1, 55));
    // Speeds are written in tenths, 85 for 8.5 and -5 for -0.5. The colour is joined from the two
    // halves 0x80FF and 0x2010.
    EXPECT_EQ(std::tuple(a.targetSpeed, a.planePause, a.speedStepInterval, a.speedStep, a.scaleX, a.scaleY, a.color),
              std::tuple(8.5f, 1, 10, -0.5f, 1.5f, 0.25f, 0x80FF2010u));
    EXPECT_EQ(std::tuple(a.deathSound, a.fireAction, a.emitEffectAction), std::tuple("die.wav", 2, 3));
    EXPECT_THAT(a.bulletDeathEffects, ElementsAre(-3, 10002));
    EXPECT_THAT(a.bulletEffects, ElementsAre(0, 1, 7));
    // The empty piece between the two semicolons is dropped.
    EXPECT_THAT(a.fireSound, ElementsAre("pew.wav", "2", "6"));

    // Action -1 leaves the animation file empty although the record says "ship".
    EXPECT_EQ(manager.getEmitterM("b")->animationFile, "");
    EXPECT_EQ(manager.getEmitterM("b")->bulletImage, "x/bullets/dot.png");
    EXPECT_EQ(manager.getEmitterM(2)->bulletImage, "");
    EXPECT_EQ(manager.getEmitterM("c"), nullptr);
    EXPECT_EQ(manager.getEmitterM(3), nullptr);
}

TEST_F(BulletFiles, AGroupNumbersItsGunsAroundTheMainEntry) {
    load(EMITTERS, GROUPS);
    const BulletEmitterGroupM& model = *manager.getGroupM(0);
    ASSERT_EQ(model.subs.size(), 2u);
    EXPECT_EQ(model.subs[0].model, manager.getEmitterM("b"));
    EXPECT_EQ(std::tuple(model.main.zOrder, model.subs[0].zOrder, model.subs[1].zOrder), std::tuple(-4, -3, -2));
    EXPECT_EQ(std::tuple(model.subs[0].x, model.subs[0].y, model.subs[0].movable, model.subs[0].dormant),
              std::tuple(10, -20, false, true));
    EXPECT_THAT(model.deathEffects, ElementsAre(4, 5));
    EXPECT_EQ(model.deathSound, "boom.wav");

    const BulletScriptM& script = model.main.scripts.at(0).scripts.at(0);
    ASSERT_EQ(script.conditions.size(), 1u);
    EXPECT_EQ(std::tuple(script.conditions[0].prop, script.conditions[0].op, script.conditions[0].value),
              std::tuple(2, 2, 0.5f));
    EXPECT_EQ(std::tuple(script.prop, script.valueMode, script.value, script.frames, script.easing),
              std::tuple(15, 1, -2.5f, 30, 2));
}

TEST_F(BulletFiles, AGroupWithoutAMainEntryOrWithAnUnknownEmitterIsNoModel) {
    load(EMITTERS, GROUPS);
    EXPECT_EQ(manager.getGroupCount(), 5);
    EXPECT_EQ(manager.getGroupM(1)->main.model, manager.getEmitterM("b")) << "the later main entry counts";
    EXPECT_TRUE(manager.getGroupM(1)->subs.empty());
    for (int index : {-1, 2, 3, 4, 5})
        EXPECT_EQ(manager.getGroupM(index), nullptr) << index;
}

TEST_F(BulletFiles, MissingCutAndLyingFilesGiveNoMoreThanTheyHold) {
    // Missing files are no failure: the call returns true and the manager is left empty.
    EXPECT_TRUE(manager.initWithBin("none", "none"));
    EXPECT_EQ(manager.getEmitterCount() + manager.getGroupCount(), 0);
    // Steps of three cut the tables inside numbers and texts as well as between them.
    for (std::size_t size = 0; size < GROUPS.size(); size += 3) {
        load(EMITTERS.substr(0, size), GROUPS.substr(0, size));
        EXPECT_LE(manager.getGroupCount(), 5);
    }
    // Each count and length reads as 0x7F7F, which is 32639, so a reader that believed them would
    // run far past the 400 bytes.
    const std::string lies(400, '\x7F');
    load(lies, lies);
    EXPECT_LT(manager.getEmitterCount() + manager.getGroupCount(), 20);
}

TEST(RandomText, VariesTheCurrentValueByItsSpread) {
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) {
        // The spread is added to the value passed in, not to the 12: a spread of 3 gives offsets
        // from -3 to +2, hence 17 to 22. With 200 draws for six outcomes, a missing one is next to
        // impossible.
        seen.insert(RandomText("12+3").vary(20));
        EXPECT_EQ(RandomText("12").vary(20.5f), 20.5f);
    }
    EXPECT_THAT(seen, ElementsAre(17, 18, 19, 20, 21, 22));
}

} // namespace
} // namespace qor
