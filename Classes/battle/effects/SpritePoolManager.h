#pragma once

#include "battle/effects/ObjectPool.h"
#include "qorCore/component/base/SingletonT.h"

namespace tessel {
class Sprite;
}

namespace qor {

/// Keeps the sprites of debris for reuse, and holds one reference to each.
class SpritePoolManager : public cc::SingletonT<SpritePoolManager> {
public:
    SpritePoolManager();
    ~SpritePoolManager();

    /// A sprite without a parent.
    tessel::Sprite* getSprite();
    void recoverSprite(tessel::Sprite* sprite);
    void clearData();

private:
    ObjectPool<tessel::Sprite> pool;
};

} // namespace qor
