/*
 * Checks who hits whom, and in what order, when the attack manager makes a pass over its
 * registered attackers and targets. The first tests use dummies that all overlap, so only sides,
 * order and piercing decide the hits, which are read from a shared log. Others clear real bullets
 * and enemies from the arena. The last one works out the hits of random scenes pair by pair and
 * expects a single pass to give the same hit points and the same surviving bullets.
 */
#include "battle/collision/AttackManager.h"

#include "battle/collision/Collision.h"
#include "battle/enemies/Monster.h"
#include "tessel/base/Random.h"
#include "tests/battle/Arena.h"

#include <box2d/b2_collision.h>

namespace qor {
namespace {

using testing::ElementsAre;

/// An attacker and attackable that touches everything and writes down what happens.
struct Dummy : Attacker, Attackable {
    Dummy(std::string name, bool playerSide, std::vector<std::string>& log)
        : name(std::move(name)), playerSide(playerSide), log(log) {}

    bool isPlayerGroup() override { return playerSide; }
    bool canAttackMulti() override { return pierces; }
    bool hasDie() override { return false; }
    float getPosX() override { return 0; }
    float getPosY() override { return 0; }
    void getAABB(int, AABB&) override {}
    void getShapeAndTrans(int, b2PolygonShape& shape, b2Transform& transform) override {
        // The same small box for each dummy, so all of them overlap and geometry rules out no
        // pair.
        placeBox(shape, transform, {1, 1}, {400, 800}, 0);
    }
    void onAttackedTarget(Attackable*, const tessel::Vec2&, const tessel::Vec2&) override {}
    // Logs "attacker>target", as in "p>B". The cast holds because the tests that register dummies
    // as targets register only dummies as attackers.
    bool attackBy(Attacker* attacker, const b2PolygonShape&, const b2Transform&, bool) override {
        log.push_back(static_cast<Dummy*>(attacker)->name + ">" + name);
        if (onHit)
            std::exchange(onHit, nullptr)();
        return true;
    }

    std::string name;
    bool playerSide;
    std::vector<std::string>& log;
    bool pierces = false;
    std::function<void()> onHit;
};

class Attacks : public support::Arena {
protected:
    Dummy* attacker(const char* name, bool playerSide = true) {
        // A deque leaves its elements where they are when it grows. The manager keeps these
        // pointers, and a hook may add dummies in the middle of a pass.
        attacks.regiestAttacker(&dummies.emplace_back(name, playerSide, log));
        return &dummies.back();
    }
    Dummy* target(const char* name, bool playerSide = false) {
        attacks.regiestAttackable(&dummies.emplace_back(name, playerSide, log));
        return &dummies.back();
    }
    // Makes one pass and hands over its log, leaving the log empty for the next.
    std::vector<std::string> pass() {
        attacks.update(0);
        return std::exchange(log, {});
    }

    AttackManager& attacks = AttackManager::getInstance();
    std::vector<std::string> log;
    std::deque<Dummy> dummies;
};

// The enemy "e" is registered last, and twice, yet attacks first and once. "p" doesn't pierce and
// is used up on B, the target registered first, while "q" goes on to A.
TEST_F(Attacks, TheEnemyAttacksFirstAndEveryoneInOrderOfRegistration) {
    attacker("p");
    attacker("q")->pierces = true;
    target("B");
    target("A");
    attacks.regiestAttacker(attacker("e", false));
    target("H", true);
    EXPECT_THAT(pass(), ElementsAre("e>H", "p>B", "q>B", "q>A"));
    attacks.reset();
    EXPECT_THAT(pass(), ElementsAre());
}

// The hook runs inside the first hit, while "q" and "r" are still waiting for their turn. Neither
// attacks any more, and "new" has to wait for the next pass. Registering "q" again within the pass
// that removed it has no effect; registered after the pass, it comes back at the end of the order.
TEST_F(Attacks, ChangesMadeByAHitAreSafeDuringThePass) {
    attacker("p");
    Dummy* removed = attacker("q");
    auto destroyed = std::make_unique<Dummy>("r", true, log);
    attacks.regiestAttacker(destroyed.get());
    target("A")->onHit = [&] {
        attacker("new");
        attacks.removeAttacker(attacker("brief"));
        attacks.removeAttacker(removed);
        attacks.regiestAttacker(removed);
        destroyed.reset();
    };
    EXPECT_THAT(pass(), ElementsAre("p>A"));
    EXPECT_THAT(pass(), ElementsAre("p>A", "new>A"));
    attacks.regiestAttacker(removed);
    EXPECT_THAT(pass(), ElementsAre("p>A", "new>A", "q>A"));
}

TEST_F(Attacks, ClearingBulletsGoesBySideAndOwnerAndSparesHarmlessOnes) {
    BulletEmitterM& harmless = gun();
    harmless.attack = 0;
    place(harmless, {100, 400}, false);
    place(gun(), {100, 400}, true);
    place(gun(), {100, 400}, false);
    place(gun(), {100, 400}, false)->setSceneObjectID(OBJECT);
    runFrames();
    // One bullet from each gun, in the order of placing: harmless enemy, player, enemy, and the
    // enemy with the object's ID. Each clearing below takes away one of them, and the harmless one
    // is left.
    const std::vector<Bullet*> fired = bullets();
    attacks.clearEmitterBullets(OBJECT);
    EXPECT_THAT(bullets(), ElementsAre(fired[0], fired[1], fired[2]));
    attacks.clearEnemyBullets();
    EXPECT_THAT(bullets(), ElementsAre(fired[0], fired[1]));
    attacks.clearPlayerBullets();
    EXPECT_THAT(bullets(), ElementsAre(fired[0]));
}

TEST_F(Attacks, OneBombIsForMonstersOnlyAndTheOtherForAll) {
    // The references keep both nodes alive once they are off the stage, so that their parent can
    // still be asked for.
    const tessel::Ref<Monster> monster = spawn<Monster>(group(hull()), {100, 400});
    const tessel::Ref<BulletEmitterGroup> other = place(group(hull()), {300, 400});
    attacks.clearAllMonster();
    EXPECT_EQ(monster->getParent(), nullptr);
    EXPECT_NE(other->getParent(), nullptr);
    attacks.clearAllEnemys();
    EXPECT_EQ(other->getParent(), nullptr);
}

/// Scenes of turned and scaled bodies under bullets, against the rule worked out with Box2D on every pair.
class RandomScenes : public Attacks {
protected:
    // Large enough that no body dies in the forty scenes, so lost hit points measure the damage
    // exactly.
    static constexpr int FULL_HP = 1'000'000;

    static tessel::Vec2 anywhere(float from, float to) {
        const float x = tessel::Random::real(from, to);
        return {x, tessel::Random::real(from, to)};
    }

    static void shuffle(tessel::Node& node) {
        node.setPosition(anywhere(100, 450));
        node.setRotation(tessel::Random::real(0, 360));
        node.setScale(tessel::Random::real(0.4f, 2));
    }

    // The reference answer: Box2D's own polygon test on the two placed shapes, with no shortcut
    // before it.
    static bool touches(ShapeDelegate& body, ShapeDelegate& bullet) {
        const PlacedShape a = PlacedShape::of(body, BODY_SHAPE);
        const PlacedShape b = PlacedShape::of(bullet, ATTACK_SHAPE);
        b2Manifold manifold;
        b2CollidePolygons(&manifold, &a.polygon, a.transform, &b.polygon, b.transform);
        return manifold.pointCount > 0;
    }

    // Builds eight groups, each a hull with a lopsided emitter mounted off its centre, so that
    // turning or scaling a group also carries the mounted body around. The order of the list
    // matters: the expected hits give a bullet that doesn't pierce to the first body in it.
    std::vector<BulletEmitter*> makeBodies() {
        BulletEmitterM& lopsided = hull(FULL_HP);
        lopsided.animationFile = "probe-lopsided";
        std::vector<BulletEmitter*> bodies;
        for (int i = 0; i < 8; ++i) {
            const tessel::Vec2 mount = anywhere(-60, 60);
            BulletEmitterGroup* armed = place(
                group(i % 2 ? lopsided : hull(FULL_HP), {{.model = &lopsided, .x = mount.x, .y = mount.y}}), {0, 0});
            armed->forEachEmitter([&](BulletEmitter& emitter) { bodies.push_back(&emitter); });
        }
        return bodies;
    }
};

TEST_F(RandomScenes, ThePassGivesTheSameHitsAsTestingEveryPair) {
    // With the loop paused, the update in each scene is the one pass that counts.
    attacks.pauseLoop();
    const std::vector<BulletEmitter*> bodies = makeBodies();
    std::vector<BulletEmitter*> guns;
    for (int flags : {0, int{BulletEmitterM::PIERCING}}) {
        BulletEmitterM& model = gun();
        model.bulletImage = "bullets/probe-long.png";
        model.shotsPerFire = RandomText("150");
        model.flags = flags;
        guns.push_back(place(model, {240, 400}));
    }

    int hits = 0;
    for (int scene = 0; scene < 40; ++scene) {
        for (BulletEmitter* emitter : guns)
            emitter->emitOneWave();
        std::vector<int> expectedHp;
        for (BulletEmitter* body : bodies) {
            shuffle(*body->getGroup());
            // Hit points carry over from scene to scene, so the expected value starts from what is
            // left now.
            expectedHp.push_back(body->getHp());
        }
        std::vector<Bullet*> survivors;
        for (Bullet* bullet : bullets()) {
            shuffle(*bullet);
            // The negative scale mirrors the bullet, and its height now differs in scale from its
            // width, so the pass has to cope with flipped and stretched shapes.
            bullet->setScaleY(-tessel::Random::real(0.4f, 3));
            bool spent = false;
            // A bullet that touches bodies 2 and 5 takes hit points from body 2 only, unless it
            // pierces; then both lose them.
            for (std::size_t i = 0; i < bodies.size() && !spent; ++i) {
                if (touches(*bodies[i], *bullet)) {
                    expectedHp[i] -= bullet->getAttack();
                    spent = !bullet->canAttackMulti();
                    ++hits;
                }
            }
            if (!spent)
                survivors.push_back(bullet);
        }

        attacks.update(0);
        // Asserts rather than expects: after one wrong scene the hit points would be off in those
        // that follow.
        for (std::size_t i = 0; i < bodies.size(); ++i)
            ASSERT_EQ(bodies[i]->getHp(), expectedHp[i]) << "scene " << scene << ", body " << i;
        ASSERT_EQ(bullets(), survivors) << "scene " << scene;
        attacks.clearPlayerBullets();
    }
    // Guards against scenes in which hardly anything touches: 2000 hits are 50 a scene.
    EXPECT_GT(hits, 2000);
}

} // namespace
} // namespace qor
