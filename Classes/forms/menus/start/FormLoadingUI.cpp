/*
 * Shows a spinner and clears the battle's leftovers in three steps, each tied to a frame number
 * counted by update. The steps run in a fixed order: collisions, then pools, then textures.
 */
#include "forms/menus/start/FormLoadingUI.h"

#include "battle/bullets/BulletPoolManager.h"
#include "battle/bullets/MissilePoolManager.h"
#include "battle/collision/AttackManager.h"
#include "battle/effects/ParticlePoolManager.h"
#include "battle/effects/SpritePoolManager.h"
#include "qorCore/component/animation/Spine.h"
#include "tessel/render/TextureCache.h"

namespace qor {

namespace {

constexpr float SPINNER_SCALE = 1.3f;
constexpr int COLLISIONS_FRAME = 2;
// The pools let go of their sprites before the purge, which then drops the pictures that only they held.
constexpr int POOLS_FRAME = 35;
constexpr int TEXTURES_FRAME = 45;

} // namespace

FormLoadingUI::FormLoadingUI(Parameters&& parameters) : Form(std::move(parameters)) {
    if (auto* spinner = addSkeleton("or1", "xiaoloading", "heidiloading", true))
        spinner->setScale(SPINNER_SCALE);
    scheduleUpdate();
}

void FormLoadingUI::update(float) {
    // The count starts at 0 and grows by one a call, so each step matches exactly once. The last
    // one falls in the 46th call, so the form has to stay up that long for the textures to be
    // purged.
    if (frame == COLLISIONS_FRAME) {
        AttackManager::getInstance().reset();
    } else if (frame == POOLS_FRAME) {
        ParticlePoolManager::getInstance().clearData();
        SpritePoolManager::getInstance().clearData();
        BulletPoolManager::getInstance().forceRecoverAllUsingObject();
        MissilePoolManager::getInstance().forceRecoverAllUsingObject();
    } else if (frame == TEXTURES_FRAME) {
        tessel::TextureCache::instance().removeUnusedTextures();
    }
    ++frame;
}

} // namespace qor
