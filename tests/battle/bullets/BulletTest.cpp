/*
 * Fires bullets into a staged arena and checks their flight, hits, death and reuse frame by frame.
 * A test adjusts the model it gets from gun(), launches it with fire() or place() and lets
 * runFrames() move the scene. fire() has already run one frame when it returns, so a plain bullet
 * at speed 5 is then 5 to the right of where it started, and the frames run afterwards are one
 * short of its age. Bullets are pooled, which is why a test can still ask a bullet for its parent
 * after it has left the scene.
 */
#include "battle/bullets/BulletManager.h"
#include "battle/bullets/SpecialBullet.h"
#include "battle/collision/AttackManager.h"
#include "battle/effects/ParticleLinker.h"
#include "tessel/particles/ParticleSystem.h"
#include "tests/battle/Arena.h"

namespace qor {
namespace {

using support::IsAt;
using Model = BulletEmitterM;
using Bullets = support::Arena;

TEST_F(Bullets, TheAttackIsTheGreaterOfTheModelsAndTheEmitters) {
    // The emitter's given attack counts where it is the greater, as 45 is over 30. Piercing cuts
    // the attack to a third, 30 to 10.
    for (const auto& [given, flags, expected] : {std::tuple{0, 0, 30}, {45, 0, 45}, {0, Model::PIERCING, 10}}) {
        Model& model = gun();
        model.attack = 30;
        model.flags = flags;
        place(model, {100, 400})->setGivenAttack(given);
        runFrames();
        EXPECT_EQ(bullets().back()->getAttack(), expected);
    }
}

TEST_F(Bullets, TheSpeedStepsTowardItsTarget) {
    for (const auto& [target, step, speeds] :
         {std::tuple{7.5f, 1.0f, std::array{6.0f, 7.0f, 7.5f, 7.5f}}, {2.0f, -2.0f, {3.0f, 2.0f, 2.0f, 2.0f}}}) {
        Model& model = gun();
        model.targetSpeed = target;
        model.speedStep = step;
        model.speedStepInterval = 10;
        const Bullet* bullet = fire(model, {50, 400});
        runFrames(8);
        // Eight more frames stay short of the first step, so each run of ten after them crosses
        // just one. Going up, the third step would reach 8 and is held at 7.5; going down, the
        // second would reach 1 and is held at 2.
        EXPECT_EQ(bullet->getSpeed(), 5);
        for (float speed : speeds) {
            runFrames(10);
            EXPECT_THAT(bullet->getVelocity(), IsAt(speed, 0));
        }
    }
}

TEST_F(Bullets, DeathEffectsShowAtTheEndOfLifeAndForOneKindAtTheEdge) {
    const auto burstsBy = [&](const char* life, BulletKind kind) {
        Model& model = gun();
        model.bulletLife = RandomText(life);
        model.kind = kind;
        model.bulletDeathEffects = {10001, 19999};
        // From x 440 at 5 a frame the bullet passes the right edge within the ten frames, unless a
        // life of 3 ends it well before that.
        const Bullet* bullet = fire(model, {440, 400});
        // Counted anew for each call, because bursts of an earlier call may still be on the stage.
        const std::size_t before = all<tessel::ParticleSystem>().size();
        EXPECT_TRUE(runUntil([&] { return !bullet->getParent(); }, 10));
        return all<tessel::ParticleSystem>().size() > before;
    };
    // A life of -1 sets no limit, so this bullet goes by leaving the screen, and that alone must
    // not burst.
    EXPECT_FALSE(burstsBy("-1", {}));
    EXPECT_TRUE(burstsBy("3", {}));
    EXPECT_TRUE(burstsBy("-1", BulletKind::BurstAtEdge));
}

TEST_F(Bullets, AnEmitterAsDeathEffectInheritsSideOwnerAndAttack) {
    Model& model = gun();
    model.attack = 77;
    model.bulletLife = RandomText("2");
    // A death effect can be the index of another emitter. Its shards take side, owner and attack
    // from the bullet that died.
    model.bulletDeathEffects = {BulletManager::getInstance().getEmitterM("shrapnel0")->index};
    place(model, {240, 400}, false)->setSceneObjectID(OBJECT);
    runFrames(4);
    ASSERT_GT(bullets().size(), 1u);
    Bullet& shard = *bullets().back();
    EXPECT_EQ(std::tuple(shard.isPlayerGroup(), shard.getOwnerID(), shard.getAttack()), std::tuple(false, OBJECT, 77));
}

TEST_F(Bullets, ShotsTakeLifeOffAShootableBullet) {
    // Life doubles as hit points: a shot of 50 leaves 70 of 120, and 40 ends at 0, not at -10. A
    // life of -1 cannot be shot away even with the flag, so the shot flies on, just as it does
    // past a bullet that has no flag.
    struct Case {
        int flags;
        const char* life;
        int lifeLeft;
        bool shotIsSpent;
    };
    for (const Case& each : {Case{Model::SHOOTABLE, "120", 70, true},
                             {Model::SHOOTABLE, "40", 0, true},
                             {Model::SHOOTABLE_IF_MORTAL, "40", 0, true},
                             {Model::SHOOTABLE, "-1", -1, false},
                             {0, "120", 120, false}}) {
        Model& targetModel = gun();
        targetModel.flags = each.flags;
        targetModel.bulletLife = RandomText(each.life);
        const Bullet* target = fire(targetModel, {200, 400}, false);
        Model& shot = gun();
        shot.attack = 50;
        // Both bullets start on the same spot so that they meet in the shot's first frame; fire()
        // gives null for a shot used up by then.
        EXPECT_EQ(fire(shot, {200, 400}) == nullptr, each.shotIsSpent) << each.life;
        EXPECT_EQ(target->getLife(), each.lifeLeft);
        EXPECT_EQ(target->getParent() == nullptr, each.lifeLeft == 0);
        // A survivor of this case would otherwise be hit by the shot of the next, which starts in
        // the same place.
        AttackManager::getInstance().clearEnemyBullets();
        AttackManager::getInstance().clearPlayerBullets();
    }
}

TEST_F(Bullets, ABombHasNoShapeAndSoMissesShootableBullets) {
    Model& model = gun();
    model.flags = Model::SHOOTABLE;
    model.bulletLife = RandomText("100");
    const Bullet* bullet = fire(model, {0, 100}, false);
    AttackManager::getInstance().clearAllEnemys();
    EXPECT_EQ(bullet->getLife(), 100);
}

TEST_F(Bullets, LockingKindsHeadForWhereTheTargetWas) {
    BulletEmitterGroup* target = place(group(hull()), {200, 800});
    Model& atOnce = gun();
    atOnce.kind = BulletKind::LockAtOnce;
    // The text counts tenths: 59 means 5.9, and the locked flight drops the fraction, so one frame
    // leads from 300 to 305.
    atOnce.speed = RandomText("59");
    EXPECT_THAT(fire(atOnce, {200, 300})->getPosition(), IsAt(200, 305)) << "at a whole speed";

    Model& later = gun();
    later.kind = BulletKind::LockLater;
    const Bullet* bullet = fire(later, {100, 300});
    // Twenty frames at 5 lead from 100 to 200, where the bullet turns. The target moves only after
    // that, so a climb of 50 at x 200 shows that the heading was fixed at the turn.
    runFrames(19);
    EXPECT_THAT(bullet->getPosition(), IsAt(200, 300));
    target->setPositionX(400);
    runFrames(10);
    EXPECT_THAT(bullet->getPosition(), IsAt(200, 350));
}

TEST_F(Bullets, AGrindingBulletCrawlsThroughWhatItHits) {
    const BulletEmitterGroup* target = place(group(hull(1000)), {200, 400});
    Model& model = gun();
    model.kind = BulletKind::Grinding;
    model.flags = Model::PIERCING;
    const Bullet* bullet = fire(model, {190, 400});
    // Ten frames in contact cover 10 instead of 50 and cost the hull 30 of its 1000, on average 3
    // a frame.
    runFrames(9);
    EXPECT_THAT(bullet->getPosition(), IsAt(200, 400));
    EXPECT_EQ(target->getMainEmitter()->getHp(), 970);
}

TEST_F(Bullets, EdgeBouncesAreCounted) {
    const Bullet* bullet = fire(gun("probe-bounce"), {400, 400});
    // The right edge turns the bullet first and the left edge second. When it gets to the right
    // edge again its bounces are used up and it leaves.
    runFrames(30);
    EXPECT_THAT(bullet->getVelocity(), IsAt(-5, 0));
    runFrames(100);
    EXPECT_THAT(bullet->getVelocity(), IsAt(5, 0));
    runFrames(100);
    EXPECT_EQ(bullet->getParent(), nullptr);

    for (const auto& [shot, comesBack] : {std::pair{"probe-bounce", false}, {"probe-floor", true}}) {
        Model& model = gun(shot);
        // 90 points down, so the bullet soon meets the bottom edge, which turns probe-floor back
        // but lets probe-bounce out.
        model.beginAngle = RandomText("90");
        bullet = fire(model, {200, 30});
        runFrames(20);
        EXPECT_EQ(bullet->getParent() != nullptr, comesBack) << shot;
    }
}

TEST_F(Bullets, APiercingBulletReboundsOffItsTarget) {
    place(group(hull()), {200, 400});
    Model& model = gun("probe-rebound");
    // Piercing keeps the bullet alive through the hit, so that there is a velocity left to check.
    model.flags = Model::PIERCING;
    const Bullet* bullet = fire(model, {150, 400});
    runFrames(10);
    EXPECT_THAT(bullet->getVelocity(), IsAt(-5, 0));
}

TEST_F(Bullets, ACurlIsACircleOnTopOfTheStraightFlight) {
    Model& model = gun("probe-curl");
    // Without speed only the circle is left. Its centre lies 50 to the right of the starting
    // point, so the distance to (250, 400) has to hold in each frame.
    model.speed = RandomText("0");
    const Bullet* bullet = fire(model, {200, 400});
    for (int frame = 0; frame < 70; ++frame) {
        EXPECT_NEAR(glm::distance(bullet->getPosition(), {250, 400}), 50, 0.01f);
        runFrames();
    }
    EXPECT_GT(bullet->getPositionY(), 410) << "clockwise";
    EXPECT_THAT(fire(gun("probe-still"), {200, 600})->getPosition(), IsAt(205, 600)) << "radius 0";
}

TEST_F(Bullets, ABounceOffAPointTurnsTheFlightAndTheCurl) {
    // The cast is unchecked: even the bullet of a plain gun has to be a SpecialBullet.
    auto* straight = static_cast<SpecialBullet*>(fire(gun(), {200, 400}));
    // The line to the point is the axis of reflection. Along the diagonal, (5, 0) loses twice its
    // share on that line, (5, 5), and becomes (0, -5).
    straight->doBounceLogic(straight->getPosition() + tessel::Vec2{7, 7});
    EXPECT_THAT(straight->getVelocity(), IsAt(0, -5));
    straight->doBounceLogic(straight->getPosition());
    EXPECT_THAT(straight->getVelocity(), IsAt(0, -5)) << "no direction to bounce on";

    Model& model = gun("probe-curl");
    model.speed = RandomText("0");
    auto* curling = static_cast<SpecialBullet*>(fire(model, {200, 400}));
    runFrames(10);
    const tessel::Vec2 earlier = curling->getPosition();
    runFrames(10);
    // With no speed to reflect, the bounce shows only as a reversed turn: ten frames back undo the
    // last ten forward.
    curling->doBounceLogic({0, 0});
    runFrames(10);
    EXPECT_THAT(curling->getPosition(), IsAt(earlier.x, earlier.y)) << "back along its circle";
}

TEST_F(Bullets, AnImageWithFramesIsAnimated) {
    const Bullet* bullet = fire(gun("probe-film"), {100, 400});
    const tessel::Texture* first = bullet->getTexture();
    // The picture differs at an age of five frames and is the first again at eight, so the film
    // has looped.
    runFrames(4);
    EXPECT_NE(bullet->getTexture(), first);
    runFrames(3);
    EXPECT_EQ(bullet->getTexture(), first);
}

TEST_F(Bullets, AReusedBulletKeepsNothingOfItsLastFlight) {
    for (const char* shot : {"probe-curl", "probe-bounce", "probe-film"}) {
        Model& fancy = gun(shot);
        fancy.flags = Model::ADDITIVE;
        fancy.color = 0x10203040;
        fancy.bulletEffects = {1, 2};
        Bullet* used = fire(fancy, {200, 400});
        used->vanish();

        // The pool has to hand out the very bullet that has just vanished, or the checks below
        // would prove nothing about reuse.
        ASSERT_EQ(fire(gun(), {450, 400}), used);
        runFrames(2);
        EXPECT_THAT(used->getPosition(), IsAt(465, 400)) << shot;
        EXPECT_EQ(used->getBlendFunc(), tessel::BlendFunc::ALPHA_PREMULTIPLIED);
        EXPECT_EQ(std::tuple(used->getOpacity(), used->getRotation(), used->getScale()), std::tuple(255, 0, 1));
        // The bullet stood at 465 after three frames; five more take it to 490 and off the screen,
        // where a leftover bounce would have turned it back.
        runFrames(5);
        EXPECT_EQ(used->getParent(), nullptr) << shot;
    }
}

TEST_F(Bullets, ATrailFollowsItsBulletAndGoesWithIt) {
    using tessel::ValueMap, tessel::ValueVector;
    const ValueMap trail{{"file", "particles/scorch.plist"}, {"x", 3.9}, {"y", -4}};
    ParticleLinker::getInstance().initWithDictionary(
        {{"bullets", ValueVector{ValueMap{{"id", -1}, {"particles", ValueVector{trail}}}}}});
    // Taken before the shot, because firing is what creates the trail.
    const std::size_t before = all<tessel::ParticleSystem>().size();
    Bullet* bullet = fire(gun(), {200, 400});
    // The bullet is at 205 after its first frame. The offset 3.9 is cut to 3, which gives 208, and
    // 400 - 4 gives 396.
    const auto isBehindBullet = testing::Property(&tessel::Node::getPosition, IsAt(208, 396));
    EXPECT_THAT(all<tessel::ParticleSystem>(), testing::Contains(isBehindBullet));
    bullet->vanish();
    EXPECT_LE(all<tessel::ParticleSystem>().size(), before);
}

} // namespace
} // namespace qor
