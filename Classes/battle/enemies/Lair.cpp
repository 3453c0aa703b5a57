/*
 * Sends out monsters in waves through a chain of delayed actions on itself, then tells the level
 * scene and removes itself. spawnOne is the step that repeats: it queues the next monster or the
 * next wave, places one monster and leaves after the last.
 */
#include "battle/enemies/Lair.h"

#include "battle/bullets/BulletManager.h"
#include "battle/effects/Delays.h"
#include "battle/enemies/Monster.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/Scene.h"

namespace qor {
namespace {

constexpr int PLACE_AT_LAIR = 0;

} // namespace

Lair* Lair::create(const BulletEmitterGroupM* model, int objectID) {
    return tessel::autoreleased(new Lair(model, objectID));
}

void Lair::onEnter() {
    // Goes past GameObject::onEnter, so the lair gets no hit points and is not registered as an
    // attacker.
    Node::onEnter();
    if (info(ObjectKey::LairWaves) < 1)
        leave();
    else
        startWave();
}

void Lair::update(float seconds) {
    // Also goes past GameObject::update, whose off-screen check could remove the lair.
    BulletEmitterGroup::update(seconds);
}

void Lair::startWave() {
    spawnedInWave = 0;
    spawnOne();
}

void Lair::spawnOne() {
    const int waves = info(ObjectKey::LairWaves);
    if (wavesSpawned < waves) {
        // With 2 waves of 3, the third call ends wave one and queues startWave, and the sixth
        // queues nothing, places its monster and leaves. Gaps are at least one frame.
        if (++spawnedInWave < info(ObjectKey::LairEnemiesPerWave))
            runAction(afterFrames(std::max(1, info(ObjectKey::LairEnemyGap)), [this] { spawnOne(); }));
        else if (++wavesSpawned < waves)
            runAction(afterFrames(std::max(1, info(ObjectKey::LairWaveGap)), [this] { startWave(); }));
        placeMonster();
    }
    if (wavesSpawned >= waves)
        leave();
}

void Lair::placeMonster() {
    GameLayer* layer = GameLayer::getCurrent();
    const BulletEmitterGroupM* model = BulletManager::getInstance().getGroupM(info(ObjectKey::LairGroupModel));
    if (!layer || !model || info(ObjectKey::LairPlacement) != PLACE_AT_LAIR)
        return;
    Monster* monster = Monster::create(model, getObjID());
    monster->setPosition(getPosition());
    layer->addChild(monster, GameLayer::Z_ENEMY, getObjID());
}

void Lair::leave() {
    const GameLayer* layer = GameLayer::getCurrent();
    if (layer && layer->getLevelScene())
        layer->getLevelScene()->removeLair(this);
    removeFromParent();
}

} // namespace qor
