/*
 * Checks how a group of emitters behaves as one body: how it drifts, wakes and stops its guns,
 * shares out hits, keeps script variables and ends with its hull. Each test builds models through
 * Arena, adds the group to the layer and then either sets properties or lets bullets meet it,
 * running frames where time matters. In setProp() the first argument is the script group and the
 * third the value, which for WAKE_GUN and STOP_GUN is the index of the gun.
 */
#include "battle/collision/AttackManager.h"
#include "battle/collision/Collision.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "tests/battle/Arena.h"

namespace qor {
namespace {

using support::IsAt;
using Group = BulletEmitterGroup;
using Groups = support::Arena;

TEST_F(Groups, DriftFollowsTheRotation) {
    Group* armed = place(group(hull()), {200, 400});
    armed->setProp(0, Group::ROTATION, 90, {});
    // The speed is cut to a whole 3, so ten frames cover 30 units. Rotation runs clockwise from
    // the right: 90 leads down from y 400 to 370, and 180 then leads left from x 200 to 170.
    armed->setProp(0, Group::DRIFT_SPEED, 3.9f, {});
    runFrames(10);
    EXPECT_THAT(armed->getPosition(), IsAt(200, 370));
    armed->setRotation(180);
    runFrames(10);
    EXPECT_THAT(armed->getPosition(), IsAt(170, 370));
}

TEST_F(Groups, AFixedGunPinsTheGroupUntilItDies) {
    // The gun sits at x 200 + 100 = 300 with 5 hit points, and movable = false is what holds the
    // whole group still.
    Group* armed = place(group(hull(), {{.model = &hull(5), .x = 100, .movable = false}}), {200, 400});
    armed->setProp(0, Group::DRIFT_SPEED, 2, {});
    runFrames(5);
    EXPECT_THAT(armed->getPosition(), IsAt(200, 400));
    // Starts on top of the gun, whose 5 hit points are fewer than the attack of 10, and flies away
    // from the hull, which therefore keeps its 100.
    fire(gun(), {300, 400});
    runFrames(6);
    EXPECT_EQ(armed->getSubEmitter(0), nullptr);
    EXPECT_GT(armed->getPositionX(), 200);
    EXPECT_EQ(armed->getMainEmitter()->getHp(), 100);

    armed->activeEmitter(0);
    EXPECT_EQ(armed->getSubEmitter(0)->getHp(), 5) << "a dead gun is built anew";
}

TEST_F(Groups, ADormantGunFiresOnlyOnceWoken) {
    const BulletEmitterGroupM& model = group(hull(), {{.model = &gun(), .dormant = true}});
    Group* armed = place(model, {100, 400});
    for (std::size_t round = 0; round < 2; ++round) {
        runFrames(5);
        EXPECT_EQ(bullets().size(), round);
        armed->setProp(0, Group::WAKE_GUN, 0, {});
        runFrames(5);
        EXPECT_EQ(bullets().size(), round + 1);
        // Builds the gun anew from the model, so it is dormant again and the second round must
        // find no further bullet until it is woken.
        armed->replaceEmitters(&model);
    }
    armed->setProp(0, Group::WAKE_GUN, 0, {});
    // Stopped before a frame has run, the woken gun never gets to fire and the count stays at 2.
    armed->setProp(0, Group::STOP_GUN, 0, {});
    // The group's one gun has index 0, so -1 and 1 lie just outside on either side. 1e20 does not
    // even fit an int, so the range has to be checked before the value is converted.
    for (float missing : {-1.0f, 1.0f, 1e20f}) {
        armed->setProp(0, Group::WAKE_GUN, missing, {});
        armed->setProp(0, Group::STOP_GUN, missing, {});
    }
    runFrames(5);
    EXPECT_EQ(bullets().size(), 2u);
}

TEST_F(Groups, EachScriptGroupHasOneOfTenVariablesAndAllShareACounter) {
    Group* armed = place(group(hull()), {200, 400});
    BulletEmitter& main = *armed->getMainEmitter();
    armed->setProp(9, Group::VARIABLE, 4, {});
    // Variables exist for script groups 0 to 9. This write to group 10 must vanish without
    // touching its neighbours, and reading group 10 gives 0.
    main.setProp(10, BulletEmitter::GROUP_VARIABLE, 5, {});
    EXPECT_EQ(main.getProp(9, BulletEmitter::GROUP_VARIABLE), 4);
    EXPECT_EQ(armed->getProp(8, Group::VARIABLE) + armed->getProp(10, Group::VARIABLE), 0);
    // Setting the shared counter adds to it, from the hull or the group alike: 3 + 3 = 6.
    main.setProp(0, BulletEmitter::SHARED_COUNTER, 3, {});
    armed->setProp(0, Group::SHARED_COUNTER, 3, {});
    EXPECT_EQ(main.getProp(0, BulletEmitter::SHARED_COUNTER), 6);
}

TEST_F(Groups, OneBulletHitsTheHullAloneAndAPiercingOneTheGunsToo) {
    // The hull and its gun lie on the same spot. The plain bullet of attack 30 leaves 100 - 30 =
    // 70 on the hull and does not reach the gun; the piercing one takes 10 from each.
    for (const auto& [flags, hullHp, gunHp] : {std::tuple{0, 70, 100}, {BulletEmitterM::PIERCING, 90, 90}}) {
        Group* armed = place(group(hull(), {{.model = &hull()}}), {200, 400});
        BulletEmitterM& model = gun();
        model.flags = flags;
        model.attack = 30;
        model.speed = RandomText("0");
        fire(model, {200, 400});
        EXPECT_EQ(std::pair(armed->getMainEmitter()->getHp(), armed->getSubEmitter(0)->getHp()),
                  std::pair(hullHp, gunHp));
        // Otherwise the next round's bullet would meet this group as well, at the same position.
        armed->removeFromParent();
    }
}

TEST_F(Groups, TheHullsDeathEndsTheGroupWithItsDeathEffects) {
    BulletEmitterGroupM& model = group(hull(10));
    model.deathEffects = {0, 30000};
    // The reference keeps the group alive after it has left the layer, so that it can still be
    // asked about its parent and hull.
    const tessel::Ref<Group> armed = place(model, {200, 400});
    hurt(*armed, 10);
    EXPECT_EQ(armed->getParent(), nullptr);
    EXPECT_EQ(armed->getMainEmitter(), nullptr);
    runFrames(2);
    // The group has no gun, so these bullets come from the death effects.
    EXPECT_FALSE(bullets().empty());
    EXPECT_EQ(AttackManager::getInstance().getNearestTarget({0, 0}, true), nullptr);
}

TEST_F(Groups, TheNearestPartThatCanBeHitIsTheTarget) {
    // Puts the parts at x 100, 160 and 190. The last has no hit points and cannot be a target, so
    // from x 200 the gun at 160 is chosen although 190 is closer.
    Group* left = place(group(hull(), {{.model = &hull(), .x = 60}, {.model = &hull(0), .x = 90}}), {100, 400});
    Group* right = place(group(hull()), {300, 400});
    AttackManager& attacks = AttackManager::getInstance();
    EXPECT_EQ(attacks.getNearestTarget({200, 400}, true), left->getSubEmitter(0));
    // Both parts are 30 away, the hull at 100 and the gun at 160.
    EXPECT_EQ(attacks.getNearestTarget({130, 400}, true), left->getMainEmitter()) << "of equals, the earlier";
    // The right hull is 60 away, the left group's gun 80.
    EXPECT_EQ(attacks.getNearestTarget({240, 400}, true), right->getMainEmitter());

    // At 160 the probe meets the gun but not the hull. At 200 only the part without hit points is
    // near, and that does not count.
    for (const auto& [x, touches, meetsHull] :
         {std::tuple{100.0f, true, true}, {160, true, false}, {200, false, false}}) {
        PlacedShape probe;
        placeBox(probe.polygon, probe.transform, {2, 2}, {x, 400}, 0);
        AABB box = boundsOf(probe.polygon, probe.transform);
        EXPECT_EQ(attacks.hasTarget(&probe.polygon, probe.transform), touches) << x;
        EXPECT_EQ(left->checkAABB(box), meetsHull) << x;
    }
}

TEST_F(Groups, ABulletThatGrazesThePlayersSideIsOneNearMiss) {
    struct Grazed : Group {
        explicit Grazed(const BulletEmitterGroupM& model) : Group(&model, true, true, false, true) {}
        void onEmitterNearAttack(BulletEmitter*, const tessel::Vec2&) override { ++nearMisses; }
        int nearMisses = 0;
    };
    Grazed* plane = tessel::autoreleased(new Grazed(group(hull(), {{.model = &hull(), .y = 30}})));
    plane->setPosition(200, 400);
    layer().addChild(plane);
    // At y 430 the 10 x 10 bullet reaches down to 425: above the 40 x 40 body, which ends at 420,
    // yet inside the 60 x 60 box, which ends at 430. It is close for many frames but must be
    // reported once, and it passes straight through the gun at y 430.
    fire(gun(), {100, 430}, false);
    runFrames(50);
    EXPECT_EQ(plane->nearMisses, 1);
    EXPECT_EQ(plane->getSubEmitter(0)->getHp(), 100) << "the player's guns are never hit";
}

TEST_F(Groups, AShowPieceShowsItsHullAndAGroupWithoutAModelNothing) {
    BulletEmitterM& armedHull = gun();
    armedHull.animationFile = "probe";
    armedHull.animationAction = 0;
    Group* show = Group::create(&group(armedHull, {{.model = &gun()}}), true, true, true);
    Group* empty = Group::create(nullptr, false, true, false);
    // One entry without a model is enough to leave the whole group empty, hull included.
    Group* broken = Group::create(&group(hull(), {{}}), false, true, false);
    for (Group* each : {show, empty, broken})
        layer().addChild(each);
    runFrames(5);
    AttackManager::getInstance().clearAllEnemys();
    EXPECT_NE(show->getMainEmitter()->getBody(), nullptr);
    EXPECT_TRUE(bullets().empty());
    EXPECT_EQ(empty->getChildrenCount() + broken->getChildrenCount(), 0u);
}

} // namespace
} // namespace qor
