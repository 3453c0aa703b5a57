/*
 * Hands out pooled missiles, making one on demand when none is free, and resets those that come
 * back.
 */
#include "battle/bullets/MissilePoolManager.h"

#include "battle/bullets/Missile.h"

namespace qor {

MissilePoolManager::MissilePoolManager() = default;
MissilePoolManager::~MissilePoolManager() = default;

void MissilePoolManager::preCreate(int count) {
    for (int i = 0; creator && i < count; ++i)
        pool.addFree(creator());
}

Missile* MissilePoolManager::getMissile() {
    // Without a create function preCreate adds nothing, and take finds the pool empty.
    if (pool.freeObjects().empty())
        preCreate(1);
    return pool.take();
}

void MissilePoolManager::recoverMissile(Missile* missile) {
    // The missile is reset only if the pool accepts it.
    if (pool.giveBack(missile))
        missile->resetForPool();
}

void MissilePoolManager::removeMissile(Missile* missile) {
    pool.forget(missile);
}

void MissilePoolManager::forceRecoverAllUsingObject() {
    pool.recallAll([](Missile& missile) { missile.resetForPool(); });
}

} // namespace qor
