#pragma once

#include "battle/effects/ObjectPool.h"
#include "qorCore/component/base/SingletonT.h"

#include <functional>
#include <map>

namespace qor {

class Bullet;

/// Keeps spent bullets for reuse, by bullet type. It holds the reference to each: a create function gives an
/// autoreleased bullet.
class BulletPoolManager : public cc::SingletonT<BulletPoolManager> {
public:
    BulletPoolManager();
    ~BulletPoolManager();

    void registerCreateFunction(std::function<Bullet*()> create, int type);
    /// For a type without a create function, makes that many of every type that has one.
    void preCreate(int count, int type);

    /// Null for a type without a create function.
    Bullet* getBullet(int type);
    void recoverBullet(Bullet* bullet);
    void removeBullet(Bullet* bullet);
    void forceRecoverAllUsingObject();

    const ObjectPool<Bullet>& getPool(int type);

private:
    std::map<int, std::function<Bullet*()>> creators;
    std::map<int, ObjectPool<Bullet>> pools;
};

} // namespace qor
