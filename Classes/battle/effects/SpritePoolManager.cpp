/*
 * Lends sprites from a single pool and creates one when none is free.
 */
#include "battle/effects/SpritePoolManager.h"

#include "tessel/scene/Sprite.h"

namespace qor {

SpritePoolManager::SpritePoolManager() = default;
SpritePoolManager::~SpritePoolManager() = default;

tessel::Sprite* SpritePoolManager::getSprite() {
    if (pool.freeObjects().empty())
        pool.addFree(tessel::Sprite::create());
    tessel::Sprite* sprite = pool.take();
    // A recovered sprite may still hang in the scene, because recoverSprite() does not detach it.
    // Nothing else is reset here.
    sprite->removeFromParent();
    return sprite;
}

void SpritePoolManager::recoverSprite(tessel::Sprite* sprite) {
    pool.giveBack(sprite);
}

void SpritePoolManager::clearData() {
    pool = {};
}

} // namespace qor
