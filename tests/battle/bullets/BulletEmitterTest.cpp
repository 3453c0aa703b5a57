/*
 * Checks single emitters: when they fire, where their bullets start and head, what scripts can set
 * and read, and how bodies, hits, sounds and effects run over time. Timing tests count frames with
 * firingFrames(), which removes each bullet as soon as it is seen. Others place or fire a gun, run
 * a known number of frames and look at the live bullets. Models are often edited before each
 * placement, and some tests rely on an emitter reading its model again later.
 */
#include "battle/bullets/BulletPoolManager.h"
#include "battle/collision/Collision.h"
#include "battle/player/Player.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/animation/Spine.h"
#include "tessel/audio/Audio.h"
#include "tests/battle/Arena.h"

namespace qor {
namespace {

using support::IsAt;
using testing::ElementsAre;
using Model = BulletEmitterM;

class Emitters : public support::Arena {
protected:
    /// The frames, counted from 1, in which bullets appear.
    std::vector<int> firingFrames(int frames) {
        std::vector<int> found;
        for (int frame = 1; frame <= frames; ++frame) {
            runFrames();
            for (Bullet* bullet : bullets()) {
                found.push_back(frame);
                // Leaves the layer empty for the next frame, so that a bullet is listed once only.
                // Two bullets in one frame list that frame twice.
                bullet->vanish();
            }
        }
        return found;
    }

    Model& repeater(int interval) {
        Model& model = gun();
        model.waveCount = Model::ENDLESS;
        model.waveInterval = RandomText(std::to_string(interval));
        return model;
    }
};

TEST_F(Emitters, WavesAndShotsKeepTheirIntervals) {
    Model& model = repeater(10);
    model.firstWaveDelay = 5;
    model.waveCount = 2;
    model.bulletsPerWave = RandomText("3");
    model.bulletInterval = RandomText("2");
    BulletEmitter* emitter = place(model, {200, 400});
    // The first wave starts at 5 with shots 2 frames apart. The wave interval counts from the last
    // shot, so the second wave comes at 9 + 10 = 19, and the count of 2 allows no third.
    EXPECT_THAT(firingFrames(60), ElementsAre(5, 7, 9, 19, 21, 23));

    emitter->active();
    runFrames(2);
    emitter->active();
    // The run started two frames earlier would have fired at 3, 5 and 7; the missing 3 shows that
    // it is gone.
    EXPECT_THAT(firingFrames(8), ElementsAre(5, 7)) << "a restart drops the earlier run";
    emitter->pauseBulletEmitter();
    EXPECT_THAT(firingFrames(30), ElementsAre());
    emitter->resumeBulletEmitter();
    // The pause came after frame 8 with the next shot due at 9, so one frame of waiting was left,
    // however long the pause lasted.
    EXPECT_THAT(firingFrames(2), ElementsAre(1));
    // The first emitter still has a wave to come, which would otherwise show up in the list for
    // the second.
    emitter->inActive();
    model.waveCount = 0;
    place(model, {200, 400});
    EXPECT_THAT(firingFrames(30), ElementsAre());
}

TEST_F(Emitters, ANewWaveIntervalRestartsTheWait) {
    BulletEmitter* emitter = place(repeater(50), {200, 400});
    EXPECT_THAT(firingFrames(20), ElementsAre(1));
    emitter->setProp(0, BulletEmitter::WAVE_INTERVAL, 4, {});
    // The new interval counts from the moment it is set, not from the last wave.
    EXPECT_THAT(firingFrames(9), ElementsAre(4, 8));
    // One wave at the start and two since make 3, so the new limit has already been reached.
    emitter->setProp(0, BulletEmitter::WAVE_COUNT, 3, {});
    EXPECT_THAT(firingFrames(60), ElementsAre());
}

TEST_F(Emitters, AFanIsCentredOnTheBeginAngle) {
    Model& model = gun();
    model.beginAngle = RandomText("350");
    model.angleRange = RandomText("60");
    model.shotsPerFire = RandomText("2");
    fire(model, {200, 400});
    ASSERT_EQ(bullets().size(), 2u);
    // The 60 degrees are split into two slices of 30 with a shot in the middle of each: 350 - 15 =
    // 335, and 350 + 15 = 365, which wraps to 5.
    EXPECT_FLOAT_EQ(bullets()[0]->getRotation(), 335);
    EXPECT_FLOAT_EQ(bullets()[1]->getRotation(), 5);
}

TEST_F(Emitters, WhereABulletIsAfterItsFirstFrame) {
    hero().setPosition(200, 100);
    struct Case {
        int flags;
        BulletKind kind;
        bool playerSide;
        tessel::Vec2 expected;
    };
    // Plain guns start 20 units off at the offset angle, where 270 is up, then move 5 to the
    // right; the enemy's side moves 5 x 0.85 = 4.25. On the ring the offset angle is ignored, and
    // the enemy's distance shrinks too: 17 + 4.25 = 21.25. FromPlayer starts from the hero at
    // (200, 100) instead of the gun. AIMED spends both the 20 and the 5 on the way down to the
    // hero: 400 - 25 = 375.
    for (const Case& each : {Case{0, {}, true, {205, 420}},
                             {0, {}, false, {204.25f, 420}},
                             {Model::START_ON_RING, {}, true, {225, 400}},
                             {Model::START_ON_RING, {}, false, {221.25f, 400}},
                             {0, BulletKind::FromPlayer, true, {205, 120}},
                             {Model::AIMED, {}, true, {200, 375}}}) {
        Model& model = gun();
        model.flags = each.flags;
        model.kind = each.kind;
        model.startDistance = 20;
        model.startOffsetAngle = 270;
        // Keeps the frame inside fire() without a shot, so the runFrames() after it is the
        // bullet's first.
        model.firstWaveDelay = 2;
        fire(model, {200, 400}, each.playerSide);
        runFrames();
        EXPECT_THAT(bullets().at(0)->getPosition(), IsAt(each.expected.x, each.expected.y)) << each.flags;
        bullets()[0]->vanish();
    }
}

TEST_F(Emitters, TheFanFollowsATurningGunUnlessItIsTakenOncePerWave) {
    // The begin angle changes between the two shots of one wave. Without the flag the second shot
    // takes the new 45; with it, the angle of 0 taken at the start of the wave still holds.
    for (const auto& [flags, second] : {std::pair{0, 45.0f}, {Model::ANGLE_PER_WAVE, 0.0f}}) {
        Model& model = gun();
        model.flags = flags;
        model.bulletsPerWave = RandomText("2");
        BulletEmitter* emitter = place(model, {200, 400});
        runFrames();
        emitter->setProp(0, BulletEmitter::BEGIN_ANGLE, 45, {});
        runFrames();
        EXPECT_EQ(bullets().back()->getRotation(), second);
    }
}

TEST_F(Emitters, AFailedFireRollIsTriedAgainAfterASecond) {
    describe({{ObjectKey::FiresByChance, 1}, {ObjectKey::FireChance, 0}});
    place(gun(), {200, 400}, false)->setSceneObjectID(OBJECT);
    EXPECT_THAT(firingFrames(30), ElementsAre());
    describe({{ObjectKey::FiresByChance, 1}, {ObjectKey::FireChance, 100}});
    // The roll failed in frame 1 and the next comes 60 frames later, in frame 61. Thirty frames
    // are over by now, so that is the 31st here. Raising the chance does not bring the roll
    // forward.
    EXPECT_THAT(firingFrames(60), ElementsAre(31));
}

TEST_F(Emitters, ScriptsReadBackWhatTheySetAndOnlyThat) {
    using E = BulletEmitter;
    // The gun needs a group around it, because GROUP_VARIABLE and SHARED_COUNTER are kept there.
    BulletEmitterGroup* armed = place(group(hull(200), {{.model = &gun()}}), {200, 400});
    BulletEmitter& emitter = *armed->getSubEmitter(0);
    // Ints are cut toward zero; a colour byte keeps its low eight bits.
    const std::tuple<short, float, float> kept[]{{E::X, 12.5f, 12.5f},
                                                 {E::Y, 30, 30},
                                                 {E::START_DISTANCE, 9.7f, 9},
                                                 {E::START_OFFSET_ANGLE, 45.5f, 45.5f},
                                                 {E::SHOTS_PER_FIRE, 3, 3},
                                                 {E::BEGIN_ANGLE, -30, -30},
                                                 {E::ANGLE_RANGE, 120, 120},
                                                 {E::WAVE_COUNT, -1, -1},
                                                 {E::WAVE_INTERVAL, 40.2f, 40},
                                                 {E::BULLETS_PER_WAVE, 6, 6},
                                                 {E::BULLET_INTERVAL, 2, 2},
                                                 {E::IMAGE_INFO, 4.5f, 4.5f},
                                                 {E::BULLET_LIFE, 90.9f, 90},
                                                 {E::BULLET_SPEED, 35.5f, 35.5f},
                                                 {E::TARGET_SPEED, 2.5f, 2.5f},
                                                 {E::PLANE_PAUSE, 0, 0},
                                                 {E::BULLET_SCALE_X, 1.5f, 1.5f},
                                                 {E::BULLET_SCALE_Y, 0.5f, 0.5f},
                                                 {E::RED, 300, 44},
                                                 {E::GREEN, 17, 17},
                                                 {E::BLUE, 0, 0},
                                                 {E::ALPHA, 128, 128},
                                                 {E::GROUP_VARIABLE, 5.5f, 5},
                                                 {E::SHARED_COUNTER, -3, -3}};
    // Each property is set once on a fresh gun. That matters for SHARED_COUNTER, which adds: 0 - 3
    // reads back as -3, but a second write would not. RED shows the cut to a byte: 300 - 256 = 44.
    for (const auto& [prop, value, readBack] : kept) {
        emitter.setProp(0, prop, value, {});
        EXPECT_FLOAT_EQ(emitter.getProp(0, prop), readBack) << "property " << prop;
    }
    emitter.setProp(0, E::BEGIN_ANGLE, 10, {});
    // Only the difference between two settings is compared, so the check does not depend on where
    // the gun's rotation starts.
    const float turned = emitter.getRotation();
    emitter.setProp(0, E::BEGIN_ANGLE, 40, {});
    EXPECT_FLOAT_EQ(emitter.getRotation() - turned, 30) << "the gun turns with its begin angle";
    BulletEmitter& body = *armed->getMainEmitter();
    EXPECT_FLOAT_EQ(body.getProp(0, E::LIFE), 200) << "reads the hit points";
    EXPECT_FLOAT_EQ(body.getProp(0, E::HP_PER_MILLE), 1000);
    EXPECT_FLOAT_EQ(emitter.getProp(0, E::HP_PER_MILLE), 0) << "a gun without hit points";
    EXPECT_FLOAT_EQ(emitter.getProp(7, E::FRAME_COUNTER), 0) << "a script group that it lacks";
    for (const short unused : {18, 19, 26, 99}) {
        EXPECT_FLOAT_EQ(emitter.getProp(0, unused), 0) << "property " << unused;
    }
    body.setProp(0, E::HP_PER_MILLE, 5, {});
    EXPECT_FLOAT_EQ(body.getProp(0, E::HP_PER_MILLE), 1000) << "is only read";

    BulletEmitter& alone = *place(gun(), {100, 100});
    alone.setProp(0, E::GROUP_VARIABLE, 4, {});
    alone.setProp(0, E::SHARED_COUNTER, 4, {});
    EXPECT_FLOAT_EQ(alone.getProp(0, E::GROUP_VARIABLE) + alone.getProp(0, E::SHARED_COUNTER), 0) << "without a group";
}

TEST_F(Emitters, BulletsTakeScaleColourAndEffectsFromTheProperties) {
    Model& model = gun();
    // Holds the first wave back, so the properties below are in place before a bullet takes them.
    model.firstWaveDelay = 2;
    model.bulletEffects = {4};
    BulletEmitterGroup* armed = place(group(hull(), {{.model = &model}}), {200, 400});
    armed->setScale(2);
    BulletEmitter& emitter = *armed->getSubEmitter(0);
    emitter.setProp(0, BulletEmitter::BULLET_SCALE_X, 1.5f, {});
    emitter.setProp(0, BulletEmitter::GREEN, 40, {});
    emitter.setProp(0, BulletEmitter::ALPHA, 128, {});
    EXPECT_EQ(emitter.getProp(0, BulletEmitter::GREEN), 40);
    runFrames(2);
    const Bullet& bullet = *bullets().at(0);
    // Red and blue were not set and stay at 255. The entrance effect starts from a width of 0.
    EXPECT_EQ(std::tuple(bullet.getColor(), bullet.getOpacity(), bullet.getScaleX()),
              std::tuple(tessel::Color3B(255, 40, 255), 128, 0));
    runFrames(18);
    EXPECT_FLOAT_EQ(bullet.getScaleX(), 1.5f) << "an entrance ends at the unscaled property";

    // The emitter looks at its model when it fires, so clearing the list here affects the next
    // wave. emitOneWave() fires at once, without a frame being run, and the width is now the
    // property times the group's scale: 1.5 x 2 = 3.
    model.bulletEffects = {};
    emitter.emitOneWave();
    EXPECT_FLOAT_EQ(bullets().back()->getScaleX(), 3);
}

TEST_F(Emitters, EachBulletEffectIsHalfwayAtItsTime) {
    struct Case {
        int effect, frames;
        float (*read)(const Bullet&);
        float expected;
    };
    for (const auto& [effect, frames, read, expected] : {
             // Colour and opacity are not floats, so these lambdas name the return type to fit the
             // function pointer in Case.
             Case{0, 9, [](const Bullet& bullet) -> float { return bullet.getColor().r; }, 160},
             Case{3, 9, [](const Bullet& bullet) { return bullet.getScaleY(); }, 1.5f},
             Case{5, 9, [](const Bullet& bullet) { return bullet.getScaleX() / bullet.getScaleY(); }, 0.5f},
             Case{6, 15, [](const Bullet& bullet) -> float { return bullet.getOpacity(); }, 127},
             Case{7, 15, [](const Bullet& bullet) { return bullet.getRotation(); }, 180},
         }) {
        Model& model = gun();
        model.bulletEffects = {effect};
        const Bullet* bullet = fire(model, {100, 400});
        runFrames(frames);
        // The margin is an eighth of the value, for example 160 give or take 20, as the bullet has
        // also lived through the frame inside fire().
        EXPECT_NEAR(read(*bullet), expected, expected / 8) << effect;
    }
}

TEST_F(Emitters, TheFireSoundRepeatsAtItsInterval) {
    const std::string file = "sounds/powerup.mp3";
    // The list holds the file, the number of plays and the interval in frames. The interval also
    // comes before the first play, so {"3", "10"} is silent at first, has played once after 16
    // frames and three times in the end. An interval of 0 plays them together, and a file alone
    // plays once.
    for (const auto& [sound, atOnce, after15, inAll] : {std::tuple{std::vector<std::string>{file}, 1, 1, 1},
                                                        {{file, "3", "0"}, 3, 3, 3},
                                                        {{file, "1", "20"}, 0, 0, 1},
                                                        {{file, "3", "10"}, 0, 1, 3}}) {
        // Remembers the last sound id at the start of the round, so each round counts only its own
        // sounds.
        const auto played = [before = tessel::Audio::instance().lastId()] {
            return tessel::Audio::instance().lastId() - before;
        };
        Model& model = gun();
        model.fireSound = sound;
        fire(model, {100, 400});
        EXPECT_EQ(played(), atOnce);
        runFrames(15);
        EXPECT_EQ(played(), after15);
        runFrames(60);
        EXPECT_EQ(played(), inAll);
    }
}

TEST_F(Emitters, StartingOneAgainEndsItsEarlierRun) {
    BulletEmitter* emitter = place(repeater(10), {100, 400});
    firingFrames(5);
    emitter->active();
    // The earlier run fired in frame 1 and was due again at 11, which is frame 6 here. Only the
    // new run's frames may appear.
    EXPECT_THAT(firingFrames(25), ElementsAre(1, 11, 21));
}

TEST_F(Emitters, NothingIsFiredWithoutAnImageOrFromAnEmptyPool) {
    Model& blind = gun();
    blind.bulletImage.clear();
    EXPECT_EQ(fire(blind, {200, 400}), nullptr);
    // Takes out every free bullet first. With a create function that yields null, the pool can
    // then neither hand out an old bullet nor make a new one, and firing has to cope with getting
    // none.
    while (!BulletPoolManager::getInstance().getPool(Bullet::SPECIAL).freeObjects().empty())
        BulletPoolManager::getInstance().getBullet(Bullet::SPECIAL);
    BulletPoolManager::getInstance().registerCreateFunction([] { return nullptr; }, Bullet::SPECIAL);
    EXPECT_EQ(fire(gun(), {200, 400}), nullptr);
}

TEST_F(Emitters, OneWithALifeCannotBeHitAndGoesOnTime) {
    Model& model = hull();
    // A positive value is a life in frames, not hit points: the emitter is there after frame 29
    // and gone after frame 30, while the hull stays as the one child left.
    model.lifeOrHp = 30;
    BulletEmitterGroup* armed = place(group(hull(), {{.model = &model}}), {200, 400});
    EXPECT_FALSE(armed->getSubEmitter(0)->canBeAttackBy());
    runFrames(29);
    EXPECT_NE(armed->getSubEmitter(0), nullptr);
    runFrames();
    EXPECT_EQ(armed->getSubEmitter(0), nullptr);
    EXPECT_EQ(armed->getChildrenCount(), 1u);
}

TEST_F(Emitters, EachShapeHasItsOwnSize) {
    BulletEmitterGroup* armed = place(group(hull()), {200, 400});
    armed->setScale(1.5f);
    // The scale of 1.5 turns the half sizes 20 and 30 of the hull's body and attack box into 30
    // and 45.
    for (const auto& [index, half] : {std::pair{0, 30.0f}, {1, 30.0f}, {2, 10.0f}, {3, 45.0f}, {6, 100.0f}})
        EXPECT_THAT(boundsOf(*armed->getMainEmitter(), index).max, IsAt(200 + half, 400 + half)) << index;
    // A shape that does not exist comes back as a polygon without vertices, so m_count tells
    // whether there is anything to test against.
    EXPECT_EQ(PlacedShape::of(*armed->getMainEmitter(), 4).polygon.m_count, 0);
    EXPECT_EQ(PlacedShape::of(*place(gun(), {0, 0}), BODY_SHAPE).polygon.m_count, 0) << "no body";
    AABB reach;
    armed->getMainEmitter()->getAABB(PICK_UP_SHAPE, reach);
    EXPECT_THAT(reach.max, IsAt(220, 420));
}

TEST_F(Emitters, AHitFlashesTheBodyAndShowsInTheHitPoints) {
    BulletEmitterGroup* armed = place(group(hull(200)), {200, 400});
    BulletEmitter& main = *armed->getMainEmitter();
    hurt(*armed, 50);
    // 150 of 200 hit points are left: 750 per mille here, 75 per cent from the group.
    EXPECT_EQ(main.getProp(0, BulletEmitter::HP_PER_MILLE), 750);
    EXPECT_EQ(armed->getProp(0, BulletEmitterGroup::HP_PERCENT_OR_POSITION), 75);
    runFrames(6);
    EXPECT_EQ(main.getBody()->getColor(), tessel::Color3B::RED);
    runFrames(6);
    EXPECT_EQ(main.getBody()->getColor(), tessel::Color3B::WHITE);
    // With a maximum of 0 both ratios must read 0 instead of dividing by it.
    main.setMaxHp(0);
    EXPECT_EQ(main.getProp(0, BulletEmitter::HP_PER_MILLE), 0);
    EXPECT_EQ(armed->getProp(0, BulletEmitterGroup::HP_PERCENT_OR_POSITION), 0);
}

TEST_F(Emitters, ScriptsChooseTheBodysAction) {
    BulletEmitter* emitter = place(hull(), {200, 400});
    // The cases build on each other: -1 hides the body but leaves it in action 2 from the case
    // before, and the next value shows it again.
    for (const auto& [value, action, visible] :
         {std::tuple{2.0f, 2, true}, {-1.0f, 2, false}, {1.0f, 1, true}, {1.2f, 3, true}, {3.1f, 2, true}}) {
        emitter->setProp(0, BulletEmitter::ANIMATION, value, {});
        EXPECT_EQ(std::pair(emitter->getBodyAction(), emitter->getBody()->isVisible()), std::pair(action, visible));
    }
}

TEST_F(Emitters, TheFireActionAndTheMuzzleFlashPlayOnce) {
    Model& model = gun();
    model.animationFile = "probe";
    model.animationAction = 0;
    model.fireAction = 1;
    model.emitEffectAction = 2;
    BulletEmitter* emitter = place(model, {200, 400});
    // Counted once the gun is placed, so its own body is included and the one extra player later
    // is the muzzle flash.
    const std::size_t players = all<cc::AniPlayer>().size();
    runFrames(2);
    EXPECT_EQ(emitter->getBodyAction(), 1);
    EXPECT_EQ(all<cc::AniPlayer>().size(), players + 1);
    runFrames(10);
    // When the fire action is over, the body returns to animationAction.
    EXPECT_EQ(emitter->getBodyAction(), 0);
    EXPECT_EQ(all<cc::AniPlayer>().size(), players);
}

TEST_F(Emitters, ThePlanePauseClearsTheSkyAndHoldsTheHerosFire) {
    BulletEmitter* emitter = place(gun(), {200, 400}, false);
    // Arena starts with the hero's fire paused; 0 lifts that. The gun fires a single bullet, so
    // any more must be the hero's.
    emitter->setProp(0, BulletEmitter::PLANE_PAUSE, 0, {});
    runFrames(20);
    EXPECT_GT(bullets().size(), 1u);
    emitter->setProp(0, BulletEmitter::PLANE_PAUSE, 1, {});
    // Bullets still in flight would be listed in the first frame, so an empty list shows both that
    // the sky was cleared and that the hero stopped firing.
    EXPECT_THAT(firingFrames(30), ElementsAre());
}

TEST_F(Emitters, ALockMarkFollowsItsEmitterAndFreesIt) {
    BulletEmitter* emitter = place(hull(), {200, 400});
    const std::size_t skeletons = all<cc::Spine>().size();
    emitter->lockedByMissileWhenPaused();
    // A second lock on the same emitter must not add a second mark.
    emitter->lockedByMissileWhenPaused();
    runFrames();
    ASSERT_EQ(all<cc::Spine>().size(), skeletons + 1);
    EXPECT_THAT(all<cc::Spine>().back()->getPosition(), IsAt(200, 400));
    // The lock ends by itself, and its mark must leave the layer with it.
    EXPECT_TRUE(runUntil([&] { return !emitter->isLockedByMissile(); }));
    EXPECT_EQ(all<cc::Spine>().size(), skeletons);
}

} // namespace
} // namespace qor
