/*
 * Lends particle systems by file name and makes a new one only when the pool for that name has
 * none free.
 */
#include "battle/effects/ParticlePoolManager.h"

#include "qorCore/component/base/Lookup.h"
#include "tessel/particles/ParticleSystem.h"

namespace qor {

ParticlePoolManager::ParticlePoolManager() = default;
ParticlePoolManager::~ParticlePoolManager() = default;

tessel::ParticleSystem* ParticlePoolManager::getParticleSystem(const std::string& name) {
    // An unseen name gets its empty pool here; recoverParticleSystem only looks pools up, so it
    // ignores such names.
    auto& pool = pools[name];
    if (pool.freeObjects().empty() && creator)
        pool.addFree(creator(name));
    return pool.take();
}

void ParticlePoolManager::recoverParticleSystem(const std::string& name, tessel::ParticleSystem* system) {
    if (auto* pool = cc::findIn(pools, name))
        pool->giveBack(system);
}

void ParticlePoolManager::clearData() {
    pools.clear();
}

} // namespace qor
