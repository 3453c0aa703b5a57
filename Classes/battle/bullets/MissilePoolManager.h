#pragma once

#include "battle/effects/ObjectPool.h"
#include "qorCore/component/base/SingletonT.h"

#include <functional>

namespace qor {

class Missile;

/// Keeps spent missiles for reuse. It holds the reference to each: the create function gives an autoreleased missile.
class MissilePoolManager : public cc::SingletonT<MissilePoolManager> {
public:
    MissilePoolManager();
    ~MissilePoolManager();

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
