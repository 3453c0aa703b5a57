/*
 * Keeps the state that bullets share from firing to death. `initFrom` fills it from the emitter
 * and has to come first, since joining the hit tests and taking shots read the model; `takeShot`
 * then spends the life and calls `onDie` when it runs out on a model that can be shot down.
 */
#include "battle/bullets/BulletBase.h"

#include "battle/bullets/BulletEmitter.h"
#include "battle/collision/AttackManager.h"
#include "battle/collision/Collision.h"
#include "battle/flow/GameLayer.h"
#include "data/util/Arithmetic.h"

namespace qor {
namespace {

constexpr int PIERCING_DIVISOR = 3;

} // namespace

void BulletBase::initFrom(BulletEmitter& emitter) {
    model = emitter.getModel();
    playerSide = emitter.isPlayerGroup();
    envZ = emitter.getBulletEnvZ();
    life = model->getBulletLiveTime(emitter.getBulletLife());
    attack = emitter.getGivenAttack();
    // The hero's own emitter gives its attack as it is; others take the larger of that and the
    // model's. A model's 10 and a given 25 make 25, which piercing cuts to 8.
    if (!emitter.isPlayerSelf())
        attack = std::max(model->attack, attack);
    if (model->has(BulletEmitterM::PIERCING))
        attack /= PIERCING_DIVISOR;
    setMotion(0, {0, 0});
    framesFlown = 0;
    ownerID = BulletEmitter::NO_OBJECT;
    nearAttacked = false;
}

void BulletBase::joinHitTests() {
    if (model->attack > 0)
        AttackManager::getInstance().regiestAttacker(this);
    if (model->has(BulletEmitterM::SHOOTABLE) || (model->has(BulletEmitterM::SHOOTABLE_IF_MORTAL) && life >= 1))
        AttackManager::getInstance().regiestAttackable(this);
}

void BulletBase::leaveHitTests() {
    AttackManager::tryRemoveAttacker(this);
    AttackManager::tryRemoveAttackable(this);
}

bool BulletBase::takeShot(Attacker* attacker, const b2PolygonShape& shape, const b2Transform& transform, bool bomb,
                          BulletEmitterM::Flag mortalFlag) {
    if (hasDie())
        return true;
    const auto contact = findContact(*this, BODY_SHAPE, shape, transform);
    if (!contact)
        return false;
    const int damage = bomb ? life : (attacker ? attacker->getAttack() : 0);
    if (attacker)
        attacker->onAttackedTarget(this, contact->point, contact->normal);
    // The floor matters: 3 less 4 would be -1, which means an unlimited life. A bomb's damage
    // equals the life and so leaves 0.
    life = std::max(0, saturatingSubtract(life, damage));
    if (life >= 1 || !model->has(mortalFlag))
        return false;
    onDie({getPosX(), getPosY()}, 0);
    return true;
}

void BulletBase::showDieEffects(const tessel::Vec2& position, int rotation) {
    GameLayer* layer = GameLayer::getCurrent();
    if (!layer)
        return;
    for (int effect : model->bulletDeathEffects) {
        // An effect of 10003 is particle effect 3, while 10000 itself still counts as an emitter.
        if (effect > PARTICLE_EFFECT_BASE)
            layer->addParticleEffect(effect - PARTICLE_EFFECT_BASE, position);
        else
            layer->addEmitterEffect(effect, position, playerSide, envZ, rotation, ownerID, attack, 1);
    }
}

} // namespace qor
