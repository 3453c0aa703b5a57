/*
 * Drops power-ups and jewels onto an arena's layer, runs frames until the hero has collected them
 * or they are gone, and reads the outcome from the hero, GameData and the AttackManager. The last
 * test needs no pick-ups: it attaches linked particle groups to a node and takes them off again by
 * tag. Several frame counts are exact, so a change of a lifetime or a speed shows up here.
 */
#include "battle/collision/AttackManager.h"
#include "battle/effects/BuffItem.h"
#include "battle/effects/Diamond.h"
#include "battle/effects/HeroParticles.h"
#include "battle/effects/ParticleLinker.h"
#include "battle/player/Player.h"
#include "data/GameData.h"
#include "qorCore/component/animation/Spine.h"
#include "tests/battle/Arena.h"

namespace qor {
namespace {

using tessel::ValueMap, tessel::ValueVector;

class PickUps : public support::Arena {
protected:
    template <class Item>
    Item* drop(Item* item, tessel::Vec2 position) {
        item->setPosition(position);
        item->spreadAndMoveToScreen();
        layer().addChild(item);
        return item;
    }

    GameData& state = GameData::getInstance();
};

TEST_F(PickUps, EachOneThatTheHeroTouchesIsCollectedOnce) {
    hero().setPosition(240, 300);
    drop(BuffItem::create(BuffItem::FIRE_UP, 0, 0), {250, 310});
    drop(Diamond::create(0), {240, 300});
    drop(Diamond::create(1), {240, 300});
    runFrames(6);
    EXPECT_EQ(hero().getFireLevel() + state.battleBellCount, 0) << "still on their way";
    runFrames(30);
    // By now 36 frames have passed. Two jewels must count exactly two, so one that is touched for
    // several frames may pay only once.
    EXPECT_EQ(std::pair(hero().getFireLevel(), state.battleBellCount), std::pair(1, 2));
    EXPECT_TRUE(all<PickUp>().empty());
}

TEST_F(PickUps, OneThatReachesADeadHeroGivesNothing) {
    drop(Diamond::create(0), hero().getPosition());
    runFrames();
    hero().onPlayerDie();
    drop(Diamond::create(0), hero().getPosition());
    runFrames(10);
    EXPECT_EQ(state.battleBellCount, 0);
    // One of the two jewels is still registered ten frames after the second drop, though neither
    // has paid.
    EXPECT_EQ(AttackManager::getInstance().getBuffs().size(), 1u);
}

TEST_F(PickUps, MissedOnesFallAwayOnTime) {
    drop(BuffItem::create(BuffItem::PLANE, 4, 0), {400, 700});
    drop(Diamond::create(0), {400, 700});
    // The steps add up: both are there after 239 frames, one goes at frame 240 and the other at
    // 480.
    for (const auto& [frames, left] : {std::pair{239, 2u}, {1, 1u}, {239, 1u}, {1, 0u}}) {
        runFrames(frames);
        EXPECT_EQ(AttackManager::getInstance().getBuffs().size(), left);
    }
}

TEST_F(PickUps, BoxesAreOffCentreForPowerUpsAndDoubledForJewels) {
    AABB box;
    BuffItem* item = drop(BuffItem::create(BuffItem::PVP_ATTACK, 0, 4), {400, 700});
    item->getAABB(BODY_SHAPE, box);
    // The box reaches 0.65 of the size towards smaller x and y and ends at the position itself.
    const tessel::Vec2 size = item->getContentSize().toVec2() * 0.65f;
    EXPECT_THAT(box.min, support::IsAt(400 - size.x, 700 - size.y));
    EXPECT_THAT(box.max, support::IsAt(400, 700));

    Diamond* jewel = drop(Diamond::create(0), {400, 700});
    jewel->getAABB(BODY_SHAPE, box);
    // The edge lies a whole picture width beyond the position, where half a width would do for a
    // centred picture.
    EXPECT_EQ(box.max.x, 400 + all<tessel::Sprite>(*jewel).at(0)->getTextureRect().size.width);

    // The mode has to change before the jewel is created: one made in Pvp carries a Spine
    // animation, whose size then sets the box.
    state.gameMode = BattleMode::Pvp;
    jewel = drop(Diamond::create(1), {400, 700});
    jewel->getAABB(BODY_SHAPE, box);
    EXPECT_EQ(box.max.x, 400 + all<cc::Spine>(*jewel).at(0)->getSkeleton().getData().size.x);
    // Rules out a skeleton of size zero, with which the check above would hold for an empty box.
    EXPECT_GT(box.max.x, 410);
    EXPECT_EQ(BuffItem::create(77, 0, 0), nullptr);
}

TEST_F(PickUps, LinkedParticlesComeAndGoByTheirTags) {
    const auto link = [](int id, int count) {
        const ValueMap particle{{"file", "particles/hit.plist"}, {"x", 2.7}, {"y", 5}, {"zOrder", -3}};
        return ValueMap{{"id", id}, {"particles", ValueVector(count, particle)}};
    };
    ParticleLinker& linker = ParticleLinker::getInstance();
    // Two groups share id 7, with one and two particles. The three children counted below are the
    // old child and two particles, so the later group replaces the earlier.
    linker.initWithDictionary({{"groups", ValueVector{link(7, 1), link(7, 2)}}});
    tessel::Node* owner = add(tessel::Node::create());
    // Tag 102 is the first one past the group's own, 100 and 101, so removing the group must leave
    // this child alone.
    owner->addChild(tessel::Node::create(), 0, 102);
    linker.addLinkedGroupParticles(owner, 7, 100);
    linker.addLinkedGroupParticles(owner, 8, 200);
    ASSERT_EQ(owner->getChildrenCount(), 3u);
    // The 2.7 of the description arrives as 2: the fraction is cut off, not rounded.
    EXPECT_THAT(owner->getChildByTag(101)->getPosition(), support::IsAt(2, 5));
    EXPECT_EQ(owner->getChildByTag(101)->getLocalZOrder(), -3);
    linker.removeLinkedGroupParticles(owner, 7, 100);
    EXPECT_EQ(owner->getChildrenCount(), 1u);

    EXPECT_THAT(HeroParticles::getParticles(2), testing::ElementsAre("particles/cleared.plist"));
    for (int missing : {0, 999, std::numeric_limits<int>::min()})
        EXPECT_TRUE(HeroParticles::getParticles(missing).empty());
}

} // namespace
} // namespace qor
