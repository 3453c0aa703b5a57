/*
 * Spawns monsters and lairs in an arena, hurts them and steps the frames to check hit points,
 * drops, debris, pauses, ramming and waves of births. The values of an object are described first
 * and the object is spawned from them, so a later spawn can share a description. What a death
 * yields is read from the layer and from GameData. The ramming tests record the exact frames at
 * which a monster meets the hero.
 */
#include "battle/enemies/Monster.h"

#include "battle/collision/AttackManager.h"
#include "battle/effects/BuffItem.h"
#include "battle/effects/Diamond.h"
#include "battle/enemies/Lair.h"
#include "battle/flow/DungeonManager.h"
#include "battle/flow/GameManager.h"
#include "battle/player/Player.h"
#include "data/GameData.h"
#include "tests/battle/Arena.h"

namespace qor {
namespace {

using support::IsAt;
using Key = ObjectKey;

class Monsters : public support::Arena {
protected:
    Monster* monster(const std::map<Key, int>& values = {}) {
        describe(values);
        return spawn<Monster>(group(hull()), {200, 600});
    }

    /// Type and value of what a monster drops; (0, 0) for nothing.
    std::pair<int, int> drop(int kind, int chance = 100) {
        // The 1000 damage is far more than the hull's 100 points. The item is taken off the layer,
        // so that the next call does not find it again.
        hurt(*monster({{Key::DropKind, kind}, {Key::DropChance, chance}}), 1000);
        for (BuffItem* item : all<BuffItem>()) {
            item->removeFromParent();
            return {item->getType(), item->getValue()};
        }
        return {0, 0};
    }

    // The hero is immune so that the rams do not cost it a life, and the trigger of the object is
    // on before the monster is spawned.
    Monster* rammer(int mode, int row = 0) {
        hero().setPosition(100, 200);
        hero().beginImmunity(Player::IMMUNE_ENTRY);
        state.ramTriggers[OBJECT] = true;
        return monster({{Key::ImpactMode, mode}, {Key::ImpactRow, row}});
    }

    /// The frames at which the monster lands on the hero.
    std::vector<int> ramFrames(const Monster& enemy, int frames) {
        std::vector<int> found;
        for (int frame = 1; frame <= frames; ++frame) {
            runFrames();
            if (glm::distance(enemy.getPosition(), hero().getPosition()) < 0.1f)
                found.push_back(frame);
        }
        return found;
    }

    GameData& state = GameData::getInstance();
};

TEST_F(Monsters, HitPointsGrowWithTheSceneAndTheWinStreak) {
    // 50 percent extra makes 200 into 300, and three wins add 5 percent each: 300 * 1.15 = 345.
    // Nine wins give 200 * 1.45 = 290. Twelve leave that line and give 3.5 times the points, 700,
    // not the 320 it would lead to.
    for (const auto& [extra, wins, hp] :
         {std::tuple{0, 0, 200}, {50, 0, 300}, {50, 3, 345}, {0, 9, 290}, {0, 12, 700}}) {
        state.winStreak = wins;
        describe({{Key::ExtraHpPercent, extra}, {Key::ScalePercent, 150}});
        Monster* enemy = spawn<Monster>(group(hull(200), {{.model = &hull(5)}, {.model = &hull(0)}}), {200, 600});
        EXPECT_EQ(enemy->getCurHp(), hp);
        // The part modelled with 5 points gets the body's 200, without extra or streak, while one
        // with 0 stays at 0.
        EXPECT_EQ(std::pair(enemy->getSubEmitter(0)->getHp(), enemy->getSubEmitter(1)->getHp()), std::pair(200, 0));
        EXPECT_EQ(enemy->getScale(), 1.5f);
    }
}

TEST_F(Monsters, OneWithoutALinkTypeCannotBeHitButStillHurts) {
    Monster* ghost = monster({{Key::LinkType, -1}});
    fire(gun(), {200, 600});
    EXPECT_EQ(ghost->getCurHp(), 100);
    const int lives = state.extraLives;
    ghost->setPosition(hero().getPosition());
    runFrames();
    // The bullet above did no harm to the monster, but its touch still costs the hero a life.
    EXPECT_EQ(state.extraLives, lives - 1);
}

TEST_F(Monsters, ADeathCountsAndLeavesDebrisAndJewelsButLeavingDoesNot) {
    const tessel::Ref<Monster> runaway = monster({{Key::SmallJewels, 2}, {Key::LargeJewels, 1}});
    // The x far outside does not matter. At a y of -256 the monster stays, and one step lower it
    // leaves without a kill or jewels.
    runaway->setPosition(-900, -256);
    runFrames();
    EXPECT_NE(runaway->getParent(), nullptr);
    runaway->setPositionY(-257);
    runFrames();
    EXPECT_EQ(runaway->getParent(), nullptr);
    EXPECT_EQ(state.battleKills + all<Diamond>().size(), 0u);

    // Spawned without a new description, so the two small jewels and the large one of the runaway
    // apply here too.
    Monster* victim = spawn<Monster>(group(hull()), {200, 600});
    runFrames();
    hurt(*victim, 100);
    EXPECT_EQ(std::tuple(state.battleKills, state.accBeatEnemyCount, all<Diamond>().size()), std::tuple(1, 1, 3u));
    const auto debris = [] {
        return std::ranges::count_if(layer().getChildren(), [](tessel::Node* child) {
            // The exact type is compared, since jewels and other objects on the layer may derive
            // from Sprite and must not count as debris.
            return typeid(*child) == typeid(tessel::Sprite) && child->isVisible();
        });
    };
    EXPECT_EQ(debris(), 2);
    runFrames(91);
    EXPECT_EQ(debris(), 0);
}

TEST_F(Monsters, EachDropKindGivesItsPickUp) {
    // Kinds and item types are different numbers: kind 5 gives type 3 with value 4, and kind 11
    // gives type 1. The kinds -1 and 0 drop nothing. A chance of 200 stays certain even when it is
    // halved.
    for (const auto& [kind, type, value] :
         {std::tuple{-1, 0, 0}, {1, 1, 0}, {2, 2, 0}, {5, 3, 4}, {11, 1, 0}, {12, 12, 0}, {0, 0, 0}})
        EXPECT_EQ(drop(kind, 200), std::pair(type, value)) << kind;
    hero().setFireLevel(0, 2, false);
    EXPECT_EQ(drop(11, 200), std::pair(3, 0)) << "at the fire limit";
}

TEST_F(Monsters, ADrawnPlaneIsAnotherUnlockedOneOrElseAFireUp) {
    state.setPlaneUnclock(10);
    std::set<int> planes;
    // If both planes are equally likely, 40 draws miss one of them about once in 500 billion runs.
    for (int i = 0; i < 40; ++i)
        planes.insert(drop(3, 200).second);
    EXPECT_THAT(planes, testing::ElementsAre(1, 2));
    state.planeUnlocked = {};
    // With no plane unlocked the same kind falls back to type 1.
    EXPECT_EQ(drop(3, 200), std::pair(1, 0));
}

TEST_F(Monsters, TheFirePropMakesTheFirstDropCertainAndWeaknessHalvesTheRest) {
    DungeonManager::getInstance().curLevel = 200;
    state.setPropType(PropKind::FIRE, true);
    // Neither the kind nor the chance of this monster would drop anything; the prop alone does it
    // and is used up by it.
    EXPECT_EQ(drop(-1, 0), std::pair(1, 0));
    EXPECT_FALSE(state.getPropType(PropKind::FIRE));
    int drops = 0;
    for (int i = 0; i < 200; ++i)
        drops += drop(1).first;
    EXPECT_NEAR(drops, 100, 25);
}

TEST_F(Monsters, TheSuperFormClearsTheBulletsOfWhatItKills) {
    // The normal form has to come first, because the hero is not changed back from the super form.
    for (const bool super : {false, true}) {
        if (super)
            hero().useSuperPower();
        Monster* enemy = spawn<Monster>(group(hull(), {{.model = &gun()}}), {200, 600});
        runFrames();
        ASSERT_EQ(bullets().size(), 1u);
        hurt(*enemy, 100);
        EXPECT_EQ(bullets().empty(), super);
        // The round in normal form leaves its bullet behind, which would spoil the count of the
        // next round.
        AttackManager::getInstance().clearEnemyBullets();
    }
}

TEST_F(Monsters, PauseEventsReachThemAFrameLaterUnlessTheyAreGone) {
    BulletEmitterM& late = gun();
    // Without this delay the gun could fire before the pause arrives.
    late.firstWaveDelay = 5;
    spawn<Monster>(group(hull(), {{.model = &late}}), {200, 600});
    Monster* doomed = monster();
    hero().pauseEnemy();
    doomed->removeFromParent();
    // Destroys the removed monster for good before the event goes out, so that delivering it must
    // cope with a receiver that no longer exists.
    tessel::drainAutoreleased();
    runFrames(20);
    EXPECT_TRUE(bullets().empty());
    hero().resumeEnemy();
    runFrames(6);
    EXPECT_EQ(bullets().size(), 1u);
}

TEST_F(Monsters, ABarFollowsItsMonsterAndLeavesWithIt) {
    const tessel::Ref<tessel::Node> holder = tessel::Node::create();
    holder->addChild(tessel::Node::create());
    layer().addChild(holder);
    Monster* enemy = monster();
    // The bar is the child, but it is its parent, the holder, that is placed and later taken off
    // the layer.
    enemy->setHpBar(holder->getChildren()[0]);
    enemy->setPosition(0, 0);
    // That is 45 below the place where the monster was spawned; no frame has run since it was
    // moved.
    EXPECT_THAT(holder->getPosition(), IsAt(200, 555));
    enemy->removeFromParent();
    EXPECT_EQ(holder->getParent(), nullptr);
}

TEST_F(Monsters, ASingleRamAnswersAHitAndCanComeAgainOnceItIsOver) {
    Monster* enemy = rammer(ImpactBehavior::SINGLE);
    EXPECT_THAT(ramFrames(*enemy, 40), testing::IsEmpty());
    for (int round = 0; round < 2; ++round) {
        hurt(*enemy, 1);
        runFrames(10);
        hurt(*enemy, 1);
        // The ram lands 30 frames after the first hit, 10 of which passed before the second. That
        // hit neither restarts the ram nor adds another, and the next round shows that a later hit
        // can start a new one.
        EXPECT_THAT(ramFrames(*enemy, 100), testing::ElementsAre(20));
        EXPECT_THAT(enemy->getPosition(), IsAt(200, 600));
    }
}

TEST_F(Monsters, ARepeatedRamKeepsItsBeatThroughAPauseAndEndsWithTheMonster) {
    Monster* enemy = rammer(ImpactBehavior::REPEATED);
    hurt(*enemy, 1);
    // One hit starts the beat: the first landing comes after 30 frames and the next 120 later.
    EXPECT_THAT(ramFrames(*enemy, 200), testing::ElementsAre(30, 150));
    GameManager::getInstance().pauseAllGameAction();
    runFrames(60);
    EXPECT_EQ(enemy->getNumberOfRunningActions(), 1u);
    GameManager::getInstance().resumeAllGameAction();
    hurt(*enemy, 1000);
    // Runs well past the next landings of the beat, which must not come back to a monster that is
    // dead.
    runFrames(300);
}

TEST_F(Monsters, ASeriesOfRamsStartsByItselfAndOnlyOnce) {
    const Monster* enemy = rammer(ImpactBehavior::SERIES);
    // No hit is needed here. A third landing would be due at frame 271, so within 320 frames the
    // series is seen to stop at two.
    EXPECT_THAT(ramFrames(*enemy, 320), testing::ElementsAre(31, 151));
    EXPECT_FALSE(state.ramTriggers[OBJECT]);
    state.ramTriggers[OBJECT] = true;
    // The trigger is on again, but a monster that has had its series does not start another.
    EXPECT_THAT(ramFrames(*enemy, 60), testing::IsEmpty());
    EXPECT_THAT(ramFrames(*rammer(ImpactBehavior::SERIES, 99), 60), testing::IsEmpty()) << "no such row";
}

TEST_F(Monsters, AnObjectBeyondTheRamTriggersNeverRams) {
    BulletEmitterGroupM& model = group(hull());
    model.scripts = {{.scripts = {{.prop = 8, .value = -1, .easing = 0}}}};
    // The id equals the count, so it is the first without a trigger, and reading one for it would
    // go past the end.
    Monster* enemy = spawn<Monster>(model, {200, 600}, GameData::RAM_TRIGGER_COUNT);
    runFrames(2);
    hurt(*enemy, 1);
    EXPECT_EQ(enemy->getNumberOfRunningActions(), 0u);
}

using Lairs = Monsters;

// The first enemy is born at once and the next ones 4 frames apart, at 4 and 8. The second wave
// starts 9 frames after that, at 17, and goes on at 21 and 25. The bomb takes the enemy of frame
// 0, so five of six are counted.
TEST_F(Lairs, ALairSendsOutItsWavesAndLeaves) {
    const std::map<Key, int> values{{Key::LairWaves, 2},
                                    {Key::LairEnemiesPerWave, 3},
                                    {Key::LairEnemyGap, 4},
                                    {Key::LairWaveGap, 9},
                                    {Key::FiresByChance, 1}};
    describe(values);
    const tessel::Ref<Lair> lair = spawn<Lair>(group(hull()), {200, 600});
    AttackManager::getInstance().clearAllEnemys();
    std::vector<int> frames;
    for (int frame = 1; frame < 60; ++frame) {
        runFrames();
        for (Monster* born : all<Monster>()) {
            EXPECT_EQ(born->getObjID(), OBJECT);
            EXPECT_THAT(born->getPosition(), IsAt(200, 600));
            // Taken off at once, so that the next frame does not count it again.
            born->removeFromParent();
            frames.push_back(frame);
        }
    }
    EXPECT_THAT(frames, testing::ElementsAre(4, 8, 17, 21, 25)) << "the bomb took the first one, and not the lair";
    EXPECT_EQ(lair->getParent(), nullptr);
}

TEST_F(Lairs, WithoutWavesAPlaceOrAModelNothingIsBorn) {
    // The first row names LairWaves twice and relies on the earlier value, 0, being the one that
    // counts.
    for (const auto& [key, value] :
         {std::pair{Key::LairWaves, 0}, {Key::LairPlacement, 1}, {Key::LairGroupModel, 30000}}) {
        describe({{key, value}, {Key::LairWaves, 2}});
        spawn<Lair>(group(hull()), {200, 600});
        runFrames(3);
        EXPECT_TRUE(all<GameObject>().empty());
    }
}

} // namespace
} // namespace qor
