/*
 * Fights a boss of 1000 hit points in an arena and checks its bar, its parts, its slow death and
 * the AI that drives it. The fixture describes the object's values, spawns the boss and lets the
 * tests hurt it and step the frames. A second fixture runs an AI machine by hand, with no frames
 * in between, and reads the variables of its context to see which conditions and actions took
 * effect. The tests at the end cover AI data without conditions and the comparison operators.
 */
#include "battle/enemies/Boss.h"

#include "battle/collision/AttackManager.h"
#include "battle/effects/Diamond.h"
#include "battle/enemies/AIMachineIniter.h"
#include "battle/enemies/BossHpBar.h"
#include "battle/flow/Hud.h"
#include "battle/player/Player.h"
#include "data/GameData.h"
#include "qorCore/component/ui/UIBase.h"
#include "tessel/loop/Director.h"
#include "tessel/particles/ParticleSystem.h"
#include "tests/battle/Arena.h"

namespace qor {
namespace {

using Key = ObjectKey;
using Machine = cc::AIMachineT<cc::AINameContext>;

class Bosses : public support::Arena {
protected:
    // The values are described before the spawn, so that the boss is built with them. Sub-emitters
    // 0 and 1 are guns that stay silent until a test or the AI activates them, and 2 is a hull
    // beside the body.
    Boss* boss(const std::map<Key, int>& values = {}) {
        describe(values);
        const BulletEmitterGroupM::Entry dormant{.model = &gun(), .dormant = true};
        return spawn<Boss>(group(hull(1000), {dormant, dormant, {.model = &hull(1), .x = 60}}), {200, 600});
    }

    /// In the pack, an AI type's number is also its row of the boss AI table.
    static int aiNamed(const std::string& name) {
        // A name that is not found gives the number of types, one past the last row, which a test
        // below uses as an unknown type.
        const std::vector<cc::AIType>& types = cc::AIDataManager::getInstance().getAITypes();
        return static_cast<int>(std::ranges::find(types, name, &cc::AIType::name) - types.begin());
    }

    // Rounded because the inverse of a floating-point interval can fall just short of a whole
    // rate, and a plain cast would turn 59.99 into 59.
    static int rate() { return static_cast<int>(std::lround(1 / tessel::Director::instance().getAnimationInterval())); }
};

// A hit that takes nothing, as from a weak laser, leaves a boss at full hit points with a full bar.
TEST_F(Bosses, TheBarShowsWhatIsLeftOfASegment) {
    // With four segments one holds 250 points. After 240 damage 10 of the top one are left, and
    // 4.4 is 11 / 250: the bar counts one point more than is left. So 1 damage still shows 100,
    // and 999 damage on a single segment gives 2 / 1000. Zero segments count as one, (500 + 1) /
    // 1000, and more segments than points still give a full bar.
    for (const auto& [segments, damage, percent] : {std::tuple{4, 240, 4.4f},
                                                    {4, 1, 100.0f},
                                                    {0, 500, 50.1f},
                                                    {2000, 500, 100.0f},
                                                    {1, 0, 100.0f},
                                                    {4, 0, 100.0f},
                                                    {3, 0, 100.0f},
                                                    {1, 1, 100.0f},
                                                    {1, 999, 0.2f}}) {
        Boss* enemy = boss({{Key::HpBarSegments, segments}});
        EXPECT_TRUE(hud::control("or3")->isVisible());
        hurt(*enemy, damage);
        EXPECT_NEAR(enemy->getHpBar()->getPercentage(), percent, 0.001f) << segments << " " << damage;
        enemy->removeFromParent();
        EXPECT_FALSE(hud::control("or3")->isVisible());
    }
    EXPECT_EQ(boss({{Key::HideHpBar, 1}})->getHpBar(), nullptr);
    EXPECT_TRUE(all<BossHpBar>(*hud::control("or3")).empty());
}

TEST_F(Bosses, ABombTakesAQuarterFromEveryPartUnlessTheBossClearsTheScreen) {
    Boss* tough = boss();
    AttackManager::getInstance().clearAllEnemys();
    // The part's own hull has 1 point, yet it ends at 750 like the body: it starts from the boss's
    // 1000, and the bomb takes 250 from both.
    EXPECT_EQ(std::pair(tough->getCurHp(), tough->getSubEmitter(2)->getHp()), std::pair(750, 750));
    // The boss is already there when its link type changes, so the bomb has to read the type as it
    // falls. Another quarter would have left it alive.
    describe({{Key::LinkType, LINK_TYPE_CLEARS_SCREEN}});
    AttackManager::getInstance().clearAllEnemys();
    EXPECT_EQ(tough->getMainEmitter(), nullptr);
}

TEST_F(Bosses, DeathTakesThreeSecondsOfSlowMotionAndEndsInDrops) {
    // The Ref keeps the boss alive after it has left the layer, for the check of its parent at the
    // end.
    const tessel::Ref<Boss> enemy = boss({{Key::SmallJewels, 4}});
    enemy->activeEmitter(0);
    runFrames();
    enemy->activeEmitter(1);
    hurt(*enemy, 1000);
    hero().pause(Player::PAUSE_SCRIPT);
    // Resuming the enemies during the death must not wake the guns; the loop below finds no
    // bullets.
    hero().resumeEnemy();
    EXPECT_EQ(GameData::getInstance().battleBossKills, 1);

    // The rate is 20 for 40 frames and 40 for the next 40, which makes 2 + 1 seconds. The jewels
    // fall at frame 80, when the rate is back at 60, and the boss leaves at frame 90.
    for (const auto& [frames, rateThen] : {std::pair{39, 20}, {1, 40}, {39, 40}}) {
        runFrames(frames);
        EXPECT_EQ(rate(), rateThen);
        EXPECT_EQ(bullets().size() + all<Diamond>().size(), 0u);
    }
    const std::size_t sprites = all<tessel::Sprite>().size();
    runFrames();
    EXPECT_EQ(std::pair(rate(), all<Diamond>().size()), std::pair(60, std::size_t{4}));
    EXPECT_EQ(all<tessel::Sprite>().size(), sprites + 4 + 2) << "the jewels, and the hull's two pieces";
    runFrames(9);
    EXPECT_NE(enemy->getParent(), nullptr);
    runFrames();
    EXPECT_EQ(enemy->getParent(), nullptr);
}

TEST_F(Bosses, TheBulletsOfAGunThatWasBuiltAnewGoWithTheBoss) {
    Boss* enemy = boss();
    enemy->onEmitterDie(enemy->getSubEmitter(0));
    // Activating the emitter again after its death builds a new one, whose bullets the boss must
    // also find when it dies.
    enemy->activeEmitter(0);
    runFrames(2);
    ASSERT_EQ(bullets().size(), 1u);
    hurt(*enemy, 1000);
    EXPECT_TRUE(bullets().empty());
}

TEST_F(Bosses, TheLayersExplosionsOutliveABossThatIsGone) {
    Boss* enemy = boss();
    hurt(*enemy, 1000);
    // The boss goes while the slow motion is still on. The rate must get back to 60 without it,
    // and 200 frames are well beyond the 80 that a death takes.
    enemy->removeFromParent();
    runFrames(200);
    leave();
    EXPECT_EQ(rate(), 60);
}

TEST_F(Bosses, TheAIChangesItsGroupByTimeOrByHitPoints) {
    // After 499 damage 501 points are left, just over half, so the group changes by time at frame
    // 30. At 500 the half is reached, and the change comes at frame 2.
    for (const auto& [damage, framesCalm] : {std::pair{499, 30}, {500, 2}}) {
        Boss* enemy = boss({{Key::Ai, aiNamed("probe/phases")}});
        runFrames();
        EXPECT_EQ(enemy->getSubEmitter(0)->getGivenAttack(), 15);
        hurt(*enemy, damage);
        runFrames(framesCalm - 1);
        EXPECT_EQ(enemy->getAIMachine()->getGroupName(), "angry");
        // The actions for entering the group have run once, not once a frame.
        EXPECT_EQ(enemy->getAIMachine()->context.get("entries")->value, 1);
        EXPECT_FALSE(enemy->getSubEmitter(0)->isActive());
        EXPECT_EQ(std::pair(enemy->getVariable(9), enemy->getMainEmitter()->getBodyAction()), std::pair(7, 0));

        runFrames(5);
        // Matches a particle system at the boss's place that has living particles; one that is
        // there but empty does not count.
        const auto isAtBoss = AllOf(testing::Property(&tessel::Node::getPosition, support::IsAt(200, 600)),
                                    testing::Property(&tessel::ParticleSystem::getParticleCount, testing::Gt(0)));
        EXPECT_THAT(all<tessel::ParticleSystem>(), testing::Not(testing::Contains(isAtBoss)));
        runFrames(2);
        EXPECT_THAT(all<tessel::ParticleSystem>(), testing::Contains(isAtBoss));
        EXPECT_EQ(enemy->getMainEmitter()->getBodyAction(), 2);
        EXPECT_EQ(bullets().size(), 2u);
        enemy->removeFromParent();
        // Gives the bullets and particles of this round time to go, since the next round expects
        // no particles at the same place and exactly two bullets.
        runFrames(100);
    }
    EXPECT_EQ(boss()->getAIMachine(), nullptr) << "no class";
}

class AI : public Bosses {
protected:
    AI() {
        AIMachineIniter<cc::AINameContext>::initByEditorAIID(machine, aiNamed("probe/logic"));
        machine.context.owner = boss();
    }
    // The variable is created as 0 if it is missing, and the reference reaches into the context,
    // so a test can set what the machine reads next.
    int& value(const char* name) { return machine.context.obtain(name, 0); }

    Machine machine;
};

TEST_F(AI, ConditionsGroupFromTheLeft) {
    // The rows tell (a or b) and c from a or (b and c): with 1, 0, 0 the first gives 0, the second
    // would give 1.
    for (const auto& [a, b, c, joined] : {std::tuple{1, 0, 0, 0}, {1, 0, 1, 1}, {0, 1, 1, 1}, {0, 0, 1, 0}}) {
        std::tie(value("a"), value("b"), value("c")) = std::tuple(a, b, c);
        machine.run();
        EXPECT_EQ(value("joined"), joined) << a << b << c;
    }
}

TEST_F(AI, LaterGroupsRunTooUntilABlockBreaks) {
    hero().setPosition(230, 200);
    for (int step = 0; step < 600; ++step)
        machine.run();
    EXPECT_EQ(std::tuple(value("thirds"), value("never"), value("found"), value("later"), value("stop")),
              std::tuple(200, 0, 1, 600, -1));
    // A chance of one in four gives 150 of 600 on average, with a standard deviation of about
    // 10.6, so 40 leaves ample room for luck.
    EXPECT_NEAR(value("lucky"), 150, 40);

    value("stop") = 1;
    machine.run();
    // The break stops the run before the later group, whose count stays at 600.
    EXPECT_EQ(std::pair(value("afterBreak"), value("later")), std::pair(1, 600));
    machine.changeGroup("nowhere");
    value("afterBreak") = 0;
    machine.run();
    // After a change to a group that does not exist the machine runs nothing, but it still
    // remembers the group it came from.
    EXPECT_EQ(std::pair(value("afterBreak"), machine.context.previousGroupName), std::pair(0, std::string("first")));
}

TEST_F(AI, UnknownIdsAndAMissingOwnerAreHarmless) {
    using Creater = AICondActionCreater<cc::AINameContext>;
    machine.context.owner = nullptr;
    machine.run();
    EXPECT_EQ(value("later"), 0);
    // An unknown condition holds and an unknown action is done at once, so neither can block a
    // machine.
    EXPECT_TRUE(Creater::createCond(99, {})(machine, machine.context));
    EXPECT_FALSE(Creater::createCond(8, {})(machine, machine.context));
    EXPECT_EQ(Creater::createAction(99, {})(machine, machine.context), cc::AIMachine::ActionRet_t::Done);

    Machine other;
    AIMachineIniter<cc::AINameContext>::initByEditorAIID(other, aiNamed("no such type"));
    EXPECT_FALSE(other.enabled);
}

TEST_F(AI, ABlockWithoutConditionsIsLeftOut) {
    // No types; one AI type with one state, whose only block has no conditions and one action.
    using namespace std::string_literals;
    const auto file = saveFolder() / "ai.bin";
    // The s suffix keeps the whole length; a plain character pointer would end at the first zero
    // byte.
    support::writeFile(file, "\0\0\0\0\0\1\0\1T\0\1\0\1S\0\1\0\0\0\1\0\0\0\0"s);
    cc::AIDataManager::getInstance().initWithFile(file);
    Machine other;
    AIMachineIniter<cc::AINameContext>::initByEditorAIID(other, 0);
    other.run();
    EXPECT_EQ(other.getGroupName(), "S");
}

TEST(AIOperators, CompareAsTheEditorNumbersThem) {
    // Character n of a row is operator n, with x for true. 1 to 6 are equal, not equal, greater,
    // greater or equal, less, and less or equal. 0 and 10 are false in all four rows.
    for (const auto& [a, b, expected] :
         {std::tuple{6, 3, "--xxx--xxx-"}, {4, 4, "-x--x-xxxx-"}, {0, 0, "-x--x-x----"}, {1, 2, "--x--xx--x-"}}) {
        std::string found;
        for (int op = 0; op <= 10; ++op)
            found += cc::aiCond::getValueByOptSymbol(op, a, b) ? 'x' : '-';
        EXPECT_EQ(found, expected) << a << ", " << b;
    }
}

} // namespace
} // namespace qor
