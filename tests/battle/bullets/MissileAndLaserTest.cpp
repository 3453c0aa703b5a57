/*
 * Checks the two kinds of fire that seek or hold a target: missiles, which curve toward a body and
 * have to cope with losing it, and laser beams, which do damage in each frame they touch one. Each
 * fixture prepares its weapon in a helper, and the tests then move, kill or remove targets between
 * runs of frames. The laser fixture also keeps the emitter, because a beam is paused, turned and
 * ended through it.
 */
#include "battle/bullets/Laser.h"
#include "battle/bullets/Missile.h"
#include "battle/collision/AttackManager.h"
#include "battle/player/Player.h"
#include "tests/battle/Arena.h"

namespace qor {
namespace {

using support::IsAt;
using Model = BulletEmitterM;

class Missiles : public support::Arena {
protected:
    Model& launcher(const char* speed = "100") {
        Model& model = gun();
        model.kind = BulletKind::Missile;
        model.speed = RandomText(speed);
        // Longer than the flights tested here, so that a missile goes by hitting or leaving and
        // not by age.
        model.bulletLife = RandomText("600");
        return model;
    }

    int framesUntilGone(const Bullet* missile) {
        int frames = 0;
        // The cap turns a missile that stays for ever into a failed check instead of an endless
        // loop.
        for (; missile->getParent() && frames < 1000; ++frames)
            runFrames();
        return frames;
    }
};

TEST_F(Missiles, WithoutATargetTheCurveEndsAboveTheScreen) {
    // Offset 0 swings out to the right and 180 to the left, yet both curves end at the same point,
    // 600 above the start. The speed text works like a duration: the row with 100 takes 102
    // frames, the row with 0 only 42.
    for (const auto& [speed, offsetAngle, frames] : {std::tuple{"100", 0, 102}, {"0", 180, 42}}) {
        Model& model = launcher(speed);
        model.startOffsetAngle = offsetAngle;
        const Bullet* missile = fire(model, {240, 352});
        runFrames(20);
        EXPECT_EQ(missile->getPositionX() < 240, offsetAngle == 180);
        EXPECT_EQ(20 + framesUntilGone(missile), frames);
        EXPECT_THAT(missile->getPosition(), IsAt(240, 952));
    }
}

TEST_F(Missiles, AMissileHomesOnAMovingTarget) {
    BulletEmitterGroup* target = place(group(hull()), {400, 800});
    const Bullet* missile = fire(launcher(), {240, 200});
    // Moved after the shot, so a missile aimed only once at (400, 800) would miss.
    target->setPosition(60, 700);
    EXPECT_LT(framesUntilGone(missile), 120);
    EXPECT_EQ(target->getMainEmitter()->getHp(), 90);
}

TEST_F(Missiles, OnceItsTargetHasDiedOrLeftItFliesStraightOn) {
    for (const bool dies : {true, false}) {
        BulletEmitterGroup* target = place(group(hull()), {240, 800});
        const Bullet* missile = fire(launcher(), {240, 100});
        // Time enough to be under way before the target is lost; from then on the heading must not
        // change, whichever way it was lost.
        runFrames(50);
        const float heading = missile->getRotation();
        dies ? hurt(*target, 100) : target->removeFromParent();
        EXPECT_LT(framesUntilGone(missile), 150);
        EXPECT_EQ(missile->getRotation(), heading);
    }
}

TEST_F(Missiles, ASpentMissileLetsGoOfItsTarget) {
    const BulletEmitter* target = place(group(hull()), {240, 800})->getMainEmitter();
    runFrames();
    // The missile holds a reference to the main emitter, not just to the group. If vanish() kept
    // it, the pooled missile would keep a dead target in memory.
    const int references = target->getReferenceCount();
    Bullet* missile = fire(launcher(), {240, 100});
    EXPECT_EQ(target->getReferenceCount(), references + 1);
    missile->vanish();
    EXPECT_EQ(target->getReferenceCount(), references);
}

class Lasers : public support::Arena {
protected:
    // One of the tests takes a screenshot and reads pixels, which needs drawing on request.
    Lasers() : Arena({.drawing = support::Drawing::OnRequest}) {}

    /// The beam is 20 wide.
    Laser* shine(BulletKind kind, tessel::Vec2 position, bool playerSide = true) {
        Model& model = gun();
        model.kind = kind;
        model.bulletImage = "bullets/probe-beam.png";
        model.attack = 12;
        // 270 points up, from the player's side toward the enemies, and 90 down.
        model.beginAngle = RandomText(playerSide ? "270" : "90");
        emitter = place(model, position, playerSide);
        runFrames();
        // The beam exists only after the frame above has run; at(0) throws if the emitter has made
        // none.
        return all<Laser>(*emitter).at(0);
    }

    BulletEmitter* emitter = nullptr;
};

TEST_F(Lasers, ABeamHurtsOnlyTheLowestBodyAndEndsThere) {
    const BulletEmitterGroup* upper = place(group(hull()), {200, 700});
    BulletEmitterGroup* lower = place(group(hull()), {210, 500});
    const Laser* laser = shine(BulletKind::FixedLaser, {200, 100});
    // With the frame run in shine() this makes ten. An attack of 12 takes 2 a frame, so the lower
    // hull drops from 100 to 80 while the upper one behind it loses nothing.
    runFrames(9);
    EXPECT_EQ(std::pair(lower->getMainEmitter()->getHp(), upper->getMainEmitter()->getHp()), std::pair(80, 100));
    EXPECT_NEAR(laser->getLength(), 400, 21);
    screenshot();
    EXPECT_GT(pixel({200, 300}).g, 200);
    EXPECT_LT(pixel({200, 600}).g, 200);

    // Once the lower hull is out of the way, a single frame is enough for the beam to reach the
    // upper one and take its 2.
    lower->setPositionX(300);
    runFrames();
    EXPECT_EQ(upper->getMainEmitter()->getHp(), 98);
}

TEST_F(Lasers, ABeamRestsWithItsEmitter) {
    const BulletEmitter& target = *place(group(hull()), {200, 500})->getMainEmitter();
    const Laser* laser = shine(BulletKind::FixedLaser, {200, 100});
    // The first frame has taken 2, leaving 98. Five paused frames take nothing, the one after the
    // resume takes 2 more, and the end of the emitter removes the beam at 96.
    emitter->pauseBulletEmitter();
    runFrames(5);
    EXPECT_EQ(std::pair(target.getHp(), laser->isVisible()), std::pair(98, false));
    emitter->resumeBulletEmitter();
    runFrames();
    emitter->inActive();
    runFrames(5);
    EXPECT_EQ(target.getHp(), 96);
    EXPECT_TRUE(all<Laser>().empty());
}

TEST_F(Lasers, AnEnemysBeamStopsAtThePlane) {
    hero().setPosition(200, 300);
    hero().showAccShieldEffect();
    // The reach is a height on the screen, not a distance: it comes out near the plane's 300,
    // though the plane is 400 below the emitter.
    EXPECT_NEAR(shine(BulletKind::FixedLaser, {200, 700}, false)->getReach(), 300, 10);
}

TEST_F(Lasers, ATurningBeamFollowsTargetsWithinSeventyDegrees) {
    const Laser* laser = shine(BulletKind::TurningLaser, {100, 100});
    BulletEmitterGroup* target = place(group(hull()), {300, 300});
    runFrames(2);
    // Straight up is 90, and a target as far to the right as above adds 45.
    EXPECT_FLOAT_EQ(laser->getRotation(), 135);
    EXPECT_LT(target->getMainEmitter()->getHp(), 100);
    // From the emitter this is 300 across and 50 up, about 80 degrees off the vertical, so the
    // beam lets go and points straight up again.
    target->setPosition(400, 150);
    runFrames();
    EXPECT_FLOAT_EQ(laser->getRotation(), 90);
}

TEST_F(Lasers, AHorizontalBeamIsTwoScreensLong) {
    const Laser* laser = shine(BulletKind::FixedLaser, {100, 100});
    for (float angle : {0.0f, 180.0f}) {
        emitter->setRotation(angle);
        EXPECT_EQ(laser->getLength(), 1708);
    }
}

} // namespace
} // namespace qor
