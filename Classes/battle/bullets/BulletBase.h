#pragma once

#include "battle/bullets/BulletEmitterM.h"
#include "battle/collision/Attackable.h"
#include "battle/collision/Attacker.h"

namespace qor {

class BulletEmitter;

/// What bullets, missiles and lasers share: their side, attack, life and speed, and their place in the hit tests.
/// All that is needed of the emitter is copied when it fires, since a bullet may outlive it.
class BulletBase : public Attacker, public Attackable {
public:
    static constexpr int UNLIMITED_LIFE = -1;

    /// The life is also the hit points, so a bullet with an unlimited one can never be shot at.
    bool hasDie() override { return life <= 0; }
    bool hasNearAttacked() override { return nearAttacked; }
    void setNearAttacked(bool value) override { nearAttacked = value; }
    bool isPlayerGroup() override { return playerSide; }
    int getAttack() override { return attack; }
    bool canAttackMulti() override { return model->has(BulletEmitterM::PIERCING); }
    /// The rotation goes to the death effects.
    virtual void onDie(const tessel::Vec2& position, int rotation) = 0;

    const BulletEmitterM* getModel() const { return model; }
    int getLife() const { return life; }
    float getSpeed() const { return speed; }
    const tessel::Vec2& getVelocity() const { return velocity; }
    void setMotion(float value, const tessel::Vec2& direction) {
        speed = value;
        velocity = direction * value;
    }
    /// The scene object id of the enemy that fired; -1 for none.
    int getOwnerID() const { return ownerID; }
    void setOwnerID(int id) { ownerID = id; }

protected:
    /// Death effects above this number are particle effects, counted from it; the others are emitters.
    static constexpr int PARTICLE_EFFECT_BASE = 10000;

    void initFrom(BulletEmitter& emitter);
    void joinHitTests();
    void leaveHitTests();
    /// Counts a frame and answers whether the life has run out.
    bool ageOneFrame() { return ++framesFlown >= life && life != UNLIMITED_LIFE; }
    /// Takes a shot. It kills only when the model has `mortalFlag`; the answer is whether the bullet is dead.
    bool takeShot(Attacker* attacker, const b2PolygonShape& shape, const b2Transform& transform, bool bomb,
                  BulletEmitterM::Flag mortalFlag);
    void showDieEffects(const tessel::Vec2& position, int rotation);

    const BulletEmitterM* model = nullptr;
    tessel::Vec2 velocity{0, 0};
    float speed = 0;
    int life = 0;
    int framesFlown = 0;
    int attack = 0;
    int envZ = 0;
    int ownerID = -1;
    bool playerSide = false;
    bool nearAttacked = false;
};

} // namespace qor
