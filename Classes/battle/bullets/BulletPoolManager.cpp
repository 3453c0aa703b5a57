/*
 * Hands out bullets by type and takes them back for reuse. getBullet makes a new one when its pool
 * has none free, and stamps it with its type; recoverBullet uses that stamp to find the pool
 * again.
 */
#include "battle/bullets/BulletPoolManager.h"

#include "battle/bullets/Bullet.h"

namespace qor {

BulletPoolManager::BulletPoolManager() = default;
BulletPoolManager::~BulletPoolManager() = default;

// An empty function unregisters the type; bullets already in its pool stay there.
void BulletPoolManager::registerCreateFunction(std::function<Bullet*()> create, int type) {
    if (create)
        creators[type] = std::move(create);
    else
        creators.erase(type);
}

void BulletPoolManager::preCreate(int count, int type) {
    const bool known = creators.contains(type);
    for (const auto& [made, create] : creators) {
        if (known && made != type)
            continue;
        for (int i = 0; i < count; ++i)
            pools[made].addFree(create());
    }
}

Bullet* BulletPoolManager::getBullet(int type) {
    ObjectPool<Bullet>& pool = pools[type];
    if (pool.freeObjects().empty() && creators.contains(type))
        preCreate(1, type);
    Bullet* bullet = pool.take();
    if (bullet)
        bullet->setPoolType(type);
    return bullet;
}

void BulletPoolManager::recoverBullet(Bullet* bullet) {
    // The bullet is reset only if the pool accepts it back.
    if (bullet && pools[bullet->getPoolType()].giveBack(bullet))
        bullet->resetForPool();
}

void BulletPoolManager::removeBullet(Bullet* bullet) {
    // The bullet's own type is not consulted; the search goes through the pools of all types.
    for (auto& [type, pool] : pools)
        pool.forget(bullet);
}

void BulletPoolManager::forceRecoverAllUsingObject() {
    for (auto& [type, pool] : pools)
        pool.recallAll([](Bullet& bullet) { bullet.resetForPool(); });
}

const ObjectPool<Bullet>& BulletPoolManager::getPool(int type) {
    return pools[type];
}

} // namespace qor
