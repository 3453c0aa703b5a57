/*
 * Runs every plane, wingman, monster and boss of the sample pack through a short fight, as a check
 * on the data more than on the code. Groups are sorted by the name of their main body, and each
 * test asks one thing of its share: that friends hit, monsters leave and bosses fight on. Models
 * are staged one after another except for the monsters, which share one run.
 */
#include "battle/bullets/BulletManager.h"
#include "battle/bullets/Laser.h"
#include "battle/collision/AttackManager.h"
#include "battle/enemies/Boss.h"
#include "battle/enemies/Monster.h"
#include "battle/player/Player.h"
#include "data/GameTypes.h"
#include "tests/battle/Arena.h"

namespace qor {
namespace {

/// The levels of guns that a plane has, and those of a wingman.
constexpr int PLANE_GUN_LEVELS = 10;
constexpr int WINGMAN_GUN_LEVELS = 9;

/// The sample pack's own planes, enemies and bosses, found by the names of their bodies.
class SampleArsenal : public support::Arena {
protected:
    SampleArsenal() { hero().beginImmunity(Player::IMMUNE_ENTRY); }

    static std::vector<const BulletEmitterGroupM*> groupsWhere(bool (*matches)(const std::string& body)) {
        std::vector<const BulletEmitterGroupM*> found;
        for (int index = 0; index < BulletManager::getInstance().getGroupCount(); ++index) {
            const BulletEmitterGroupM* model = BulletManager::getInstance().getGroupM(index);
            // A group that failed to load is reported by its index, and the search goes on with
            // the others.
            EXPECT_NE(model, nullptr) << index;
            if (model && !model->main.model->animationFile.empty() && matches(model->main.model->animationFile))
                found.push_back(model);
        }
        return found;
    }

    static bool isFriend(const std::string& body) { return body.starts_with("plane") || body.starts_with("wingman"); }
    static bool isBoss(const std::string& body) { return body.starts_with("boss"); }
    // Takes whatever the other two leave, so a body with a new prefix is tested as a monster.
    static bool isMonster(const std::string& body) { return !isFriend(body) && !isBoss(body); }
};

TEST_F(SampleArsenal, EveryPlaneAndWingmanHurtsWhatIsAheadAtEveryLevel) {
    const auto friends = groupsWhere(isFriend);
    // Each craft needs one group for each of its gun levels; a missing or extra level shows up
    // here.
    ASSERT_EQ(std::ssize(friends), PLANE_COUNT * PLANE_GUN_LEVELS + WINGMAN_COUNT * WINGMAN_GUN_LEVELS);
    for (const BulletEmitterGroupM* model : friends) {
        BulletEmitterGroup* target = place(group(hull(100'000)), {240, 400});
        target->setScale(4);
        BulletEmitterGroup* craft = place(*model, {240, 200}, true);
        craft->setScale(0.6f);
        EXPECT_TRUE(runUntil([&] { return target->getHpPercent() < 100; }, 90)) << model->index;
        craft->removeFromParent();
        target->removeFromParent();
        // Shots still in the air would hit the next target and pass a gun that does nothing.
        AttackManager::getInstance().clearPlayerBullets();
    }
}

TEST_F(SampleArsenal, EveryMonsterLeavesTheScreenSoThatNoGateWaitsForEver) {
    const auto monsters = groupsWhere(isMonster);
    EXPECT_GE(monsters.size(), 12u * 7 * 3);
    for (const BulletEmitterGroupM* model : monsters)
        spawn<Monster>(*model, {240, 900});
    // All monsters fly at once, so these frames have to be enough for the slowest of them.
    runFrames(720);
    EXPECT_TRUE(all<Monster>().empty());
}

TEST_F(SampleArsenal, EveryBossStaysOnTheScreenAndFiresInEachOfItsPhases) {
    const auto bosses = groupsWhere(isBoss);
    ASSERT_EQ(bosses.size(), 33u);
    for (int number = 0; number < std::ssize(bosses); ++number) {
        // Set before the spawn, which reads it. The boss's place among the boss groups serves as
        // its Ai number, so their order in the pack matters.
        describe({{ObjectKey::Ai, number}});
        Boss* boss = spawn<Boss>(*bosses[number], {240, 950});
        for (int phase = 1; phase <= 3; ++phase) {
            EXPECT_TRUE(runUntil([&] { return boss->getVariable(0) == phase; }, 120)) << number;
            // Removes bullets of the phase before, so that what is counted below was fired in this
            // one.
            AttackManager::getInstance().clearEnemyBullets();
            runFrames(160);
            EXPECT_GT(bullets().size() + all<Laser>().size(), 0u) << number << " in phase " << phase;
            EXPECT_TRUE(tessel::Rect(100, 550, 280, 200).containsPoint(boss->getPosition())) << number;
            // Two blows of 35 percent leave 65 and then 30, each expected to bring on the next
            // phase. Multiplying first matters in whole numbers, where 35 / 100 would be 0.
            hurt(*boss, phase < 3 ? boss->getMaxHp() * 35 / 100 : 0);
        }
        boss->removeFromParent();
    }
}

} // namespace
} // namespace qor
