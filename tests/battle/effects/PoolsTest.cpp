/*
 * Takes objects from the bullet, missile, particle and sprite pools, gives them back and checks by
 * pointer, list size and reference count who holds them afterwards. A pool makes an object through
 * a registered function where it needs one, and hands out a recovered object before it makes
 * another. The last test is separate and checks how a JSON list of resources is read and ordered.
 */
#include "battle/bullets/BulletPoolManager.h"
#include "battle/bullets/Missile.h"
#include "battle/bullets/MissilePoolManager.h"
#include "battle/bullets/SpecialBullet.h"
#include "battle/effects/ParticlePoolManager.h"
#include "battle/effects/SpritePoolManager.h"
#include "battle/flow/ResourcePManager.h"
#include "tessel/particles/ParticleSystem.h"
#include "tessel/scene/Scene.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class Pools : public testing::Test {
protected:
    support::TestEngine engine;
};

TEST_F(Pools, BulletsAreMadeOnlyWhenNoneIsFreeAndComeBackOnce) {
    auto& bullets = qor::BulletPoolManager::getInstance();
    int made = 0;
    bullets.registerCreateFunction([&made] { return ++made, qor::SpecialBullet::create(); }, 2);
    bullets.preCreate(3, 7);
    engine.runFrames();
    // No function was registered for type 7, so there is nothing to make such a bullet with.
    EXPECT_EQ(bullets.getBullet(7), nullptr);
    std::vector<qor::Bullet*> taken;
    for (int i = 0; i < 4; ++i)
        taken.push_back(engine.add(bullets.getBullet(2)));
    // Creating in advance and taking four bullets make exactly four together, so no spare one is
    // left over.
    EXPECT_EQ(made, 4);

    bullets.recoverBullet(taken[1]);
    bullets.recoverBullet(taken[1]);
    bullets.recoverBullet(qor::SpecialBullet::create());
    // Three calls leave one free bullet: the second return of the same bullet is ignored, and so
    // is a bullet that the pool never handed out.
    EXPECT_EQ(bullets.getPool(2).freeObjects().size(), 1u);
    EXPECT_EQ(bullets.getBullet(2), taken[1]);

    bullets.removeBullet(taken[0]);
    bullets.forceRecoverAllUsingObject();
    // Bullets 1, 2 and 3 come back and leave the scene. The removed bullet 0 is no longer the
    // pool's, so it is not recovered and stays a child of the scene.
    EXPECT_EQ(bullets.getPool(2).freeObjects().size(), 3u);
    EXPECT_TRUE(bullets.getPool(2).usedObjects().empty());
    EXPECT_EQ(engine.scene()->getChildren(), std::vector<tessel::Node*>{taken[0]});
}

TEST_F(Pools, MissilesAndParticlesNeedACreateFunction) {
    auto& missiles = qor::MissilePoolManager::getInstance();
    auto& particles = qor::ParticlePoolManager::getInstance();
    EXPECT_EQ(missiles.getMissile(), nullptr);
    EXPECT_EQ(particles.getParticleSystem("a"), nullptr);

    missiles.registerCreateFunction(qor::Missile::create);
    qor::Missile* missile = missiles.getMissile();
    missiles.forceRecoverAllUsingObject();
    EXPECT_EQ(missiles.getMissile(), missile);

    particles.registerCreateFunction([](const std::string&) { return tessel::ParticleSystem::create(); });
    const tessel::Ref<tessel::ParticleSystem> first = particles.getParticleSystem("a");
    // A system counts as returned only under the name it was taken by. Given back as "b" it is not
    // accepted, so "b" gets a new one.
    particles.recoverParticleSystem("b", first);
    EXPECT_NE(particles.getParticleSystem("b"), first.get());
    particles.recoverParticleSystem("a", first);
    EXPECT_EQ(particles.getParticleSystem("a"), first.get());
    engine.runFrames();
    particles.clearData();
    // The test's own Ref is the last holder, so clearing the data has released the pool's share.
    EXPECT_EQ(first->getReferenceCount(), 1);
}

TEST_F(Pools, ASpriteOutlivesItsParentAndIsReusedWithoutOne) {
    auto& sprites = qor::SpritePoolManager::getInstance();
    tessel::Sprite* sprite = engine.add(sprites.getSprite());
    sprites.recoverSprite(sprite);
    EXPECT_EQ(sprites.getSprite(), sprite);
    // A reused sprite must come without a parent, or the next user could not add it to a node.
    EXPECT_EQ(sprite->getParent(), nullptr);
    engine.runFrames();
    // The test holds only a raw pointer, so the one reference left is not its own.
    EXPECT_EQ(sprite->getReferenceCount(), 1);
}

TEST_F(Pools, TheResourceListIsInTheOrderOfTheTypes) {
    using List = std::vector<ResourcePManager::Resource>;
    for (const auto& [json, expected] : std::vector<std::pair<std::string, List>>{
             {R"({"png": ["b", 3, "a"], "music": ["m"], "jpg": "x", "other": ["y"]})", {{"m", 4}, {"b", 7}, {"a", 7}}},
             {R"(["png"])", {}},
             {R"({"png": ["a")", {}}}) {
        engine.writeFile("list.json", json);
        // The rounds share one instance, so a list that cannot be used must also empty what the
        // round before had loaded.
        ResourcePManager::getInstance().loadResourceConfig("list.json");
        EXPECT_EQ(ResourcePManager::getInstance().getResources(), expected) << json;
    }
}

} // namespace
