#pragma once

#include "battle/effects/ObjectPool.h"
#include "qorCore/component/base/SingletonT.h"

#include <functional>

namespace qor {

class Missile;

/// Keeps spent missiles for reuse. It adds no reference: the create function retains what it makes.
class MissilePoolManager : public cc::SingletonT<MissilePoolManager> {
public:
    void registerCreateFunction(std::function<Missile*()> create) { creator = std::move(create); }
    void preCreate(int count);

    /// Null without a create function.
    Missile* getMissile();
    void recoverMissile(Missile* missile);
    void removeMissile(Missile* missile);
    void forceRecoverAllUsingObject();

    const ObjectPool<Missile>& getPool() const { return pool; }

private:
    std::function<Missile*()> creator;
    ObjectPool<Missile> pool;
};

} // namespace qor
