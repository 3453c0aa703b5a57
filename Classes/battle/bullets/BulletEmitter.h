#pragma once

#include "battle/bullets/BulletEmitterM.h"
#include "battle/bullets/ScriptHolder.h"
#include "battle/collision/Attackable.h"
#include "battle/collision/Attacker.h"
#include "qorCore/component/base/SelfWatcher.h"
#include "tessel/base/Ref.h"

namespace cc {
class AniPlayer;
}

namespace tessel {
class SpriteFrame;
}

namespace qor {

class Bullet;
class BulletEmitterGroup;
class Laser;

/// One gun. It fires its model's pattern in waves of shots, each shot a fan of bullets. It is also a body: it may
/// wear an animation, have hit points, be hit and die. A group's main emitter is the hull of a plane or an enemy;
/// an emitter without a group is an effect, such as the burst of a dying bullet.
class BulletEmitter : public ScriptHolder, public Attackable, public Attacker {
public:
    /// The numbers by which scripts name an emitter's properties, beside the shared ones.
    enum Prop : short {
        LIFE = 3,
        START_DISTANCE = 4,
        START_OFFSET_ANGLE = 5,
        SHOTS_PER_FIRE = 6,
        BEGIN_ANGLE = 7,
        ANGLE_RANGE = 8,
        WAVE_COUNT = 9,
        WAVE_INTERVAL = 10,
        BULLETS_PER_WAVE = 11,
        BULLET_INTERVAL = 12,
        IMAGE_INFO = 13,
        BULLET_LIFE = 14,
        BULLET_SPEED = 15,
        TARGET_SPEED = 16,
        PLANE_PAUSE = 17,
        BULLET_SCALE_X = 20,
        BULLET_SCALE_Y = 21,
        RED = 22,
        GREEN = 23,
        BLUE = 24,
        ALPHA = 25,
        ANIMATION = 26,
        GROUP_VARIABLE = 27,
        HP_PER_MILLE = 28,
        SHARED_COUNTER = 29,
    };
    static constexpr int NO_OBJECT = -1;

    /// Null without a model. The group may be null.
    static BulletEmitter* create(const BulletEmitterM* model, BulletEmitterGroup* group, bool deferActivate,
                                 bool noAutoFire, int baseAngle);
    ~BulletEmitter() override;

    /// Starts, or starts again, from the model.
    void active();
    /// Stops the firing, the scripts and a laser.
    void inActive();
    bool isActive() const { return activated; }
    /// Shows the model's body, turned as it would be, without starting anything: for a showcase.
    void showBody();
    /// Lets a dormant gun fire from its next `active` on.
    void allowAutoFire() { noAutoFire = false; }
    virtual void pauseBulletEmitter();
    virtual void resumeBulletEmitter();
    void update(float seconds) override;
    void onExit() override;

    void emitOneWave();
    void emitOneBullet();
    void restartOneWave();
    void restartOneBullet();
    void showEmitEffect(const tessel::Vec2& position, float angle);
    void playEmitBullutSoundEffect();
    void showDieEffect() { showDieSound(); }
    void showDieSound();

    /// Where the bullets go.
    void setBulletEnv(tessel::Node* node, int z);
    tessel::Node* getBulletEnvNode() const { return envNode; }
    int getBulletEnvZ() const { return envZ; }

    const BulletEmitterM* getModel() const { return model; }
    BulletEmitterGroup* getGroup() const { return group; }
    /// Called by a group that dies before its emitter.
    void leaveGroup();
    /// Null when the model has no animation.
    cc::AniPlayer* getBody() const { return body; }
    /// The action that the body shows; -1 without a body.
    int getBodyAction() const;
    /// Loops the action; -1 hides the body.
    void loopBodyAction(int action);

    int getHp() const { return hp; }
    int getMaxHp() const { return maxHp; }
    void setHp(int value) { hp = value; }
    /// Also fills the hit points.
    void setMaxHp(int value) { hp = maxHp = value; }
    void addHpByPercent(int percent);

    /// The attack that the owner has given this emitter's bullets; `getAttack` is the model's.
    int getGivenAttack() const { return givenAttack; }
    void setGivenAttack(int value) { givenAttack = value; }
    /// The enemy that this emitter is a part of.
    int getSceneObjectID() const { return sceneObjectID; }
    void setSceneObjectID(int id) { sceneObjectID = id; }
    /// The side of an emitter without a group.
    void setPlayerSide(bool value) { playerSide = value; }
    int getBulletLife() const { return settings.bulletLife; }
    float getStartOffsetAngle() const { return settings.startOffsetAngle; }

    float getProp(int index, short prop) override;
    tessel::Vec2 getPropVec(int /*index*/, short /*prop*/) override { return {0, 0}; }
    void setProp(int index, short prop, float value, tessel::Vec2 vec) override;

    bool isPlayerGroup() override;
    virtual bool isPlayerSelf();
    void getShapeAndTrans(int index, b2PolygonShape& shape, b2Transform& transform) override;
    void getAABB(int index, AABB& box) override;
    bool checkAABB(AABB& box) override;
    bool canBeAttackBy() override { return !hasDie() && activated && model->lifeOrHp <= 0; }
    bool hasDie() override { return hp < 1 || !isVisible(); }
    /// Tests an attack on the body and takes it on contact; else, with `nearTest`, looks for a near miss.
    bool checkAttack(Attacker* attacker, const b2PolygonShape& shape, const b2Transform& transform, bool nearTest);
    using Attackable::attackBy;
    /// Takes the damage and answers whether the emitter is dead. A bomb needs no attacker.
    virtual bool attackBy(Attacker* attacker, bool bomb);
    void lockedByMissile() override { locked = true; }
    /// Marks the emitter with a sight that runs while the battle is paused by a script.
    void lockedByMissileWhenPaused();
    bool isLockedByMissile() const { return locked; }
    tessel::Vec2 getRandomHurtPos();
    /// Of the body, or of the emitter itself without one.
    tessel::Vec2 getBodyWorldPosition() const;
    float getPosX() override { return getBodyWorldPosition().x; }
    float getPosY() override { return getBodyWorldPosition().y; }
    int getAttack() override { return model->attack; }
    void onAttackedTarget(Attackable*, const tessel::Vec2&, const tessel::Vec2&) override {}

private:
    /// The model's numbers as scripts have changed them.
    struct Settings {
        int life = 0;
        float startOffsetAngle = 0;
        int startDistance = 0;
        int shotsPerFire = 0;
        float beginAngle = 0;
        float angleRange = 0;
        int waveCount = 0;
        int waveInterval = 0;
        int bulletsPerWave = 0;
        int bulletInterval = 0;
        float imageInfo = 0;
        int bulletLife = 0;
        float bulletSpeed = 0;
        float targetSpeed = 0;
        int planePause = 0;
        float scaleX = 1;
        float scaleY = 1;
        std::uint32_t color = BulletEmitterM::NO_TINT;
    };

    /// The tags of the firing cycle's actions; easings are tagged with their property numbers.
    enum ActionTag { NEXT_SHOT_TAG = -1, NEXT_WAVE_TAG = -2, FIRST_WAVE_TAG = -3 };
    static constexpr int LASER_TAG = 1;

    BulletEmitter(const BulletEmitterM* model, BulletEmitterGroup* group, bool noAutoFire, int baseAngle);

    static tessel::Vec2 getHeroPosition();
    void copyModel();
    void aimAtHero();
    void setPlanePause(int value);
    void playScriptedAction(float value);
    void playBodyAction(int action, bool once);
    void flashRed();

    void runTagged(tessel::Action* action, ActionTag tag);
    void findBulletParent();
    bool rollsToFire();
    float drawFanAngle();
    void playFireAction();
    void fireLaser(float speed);
    void fireFan(int count, float speed);
    void fireBullet(const tessel::Vec2& origin, float angle, float speed, float scale);
    void applyColor(tessel::Node& node) const;
    Laser* getLaser();
    void removeLaser();

    const BulletEmitterM* model;
    BulletEmitterGroup* group;
    Settings settings;
    bool activated = false;
    bool noAutoFire;
    bool playerSide = false;
    int baseAngle;
    tessel::Ref<cc::AniPlayer> body;

    tessel::Node* envNode = nullptr;
    int envZ = 0;
    tessel::Ref<tessel::Node> bulletParent;
    tessel::Ref<tessel::SpriteFrame> bulletFrame;

    int framesAlive = 0;
    int wavesFired = 0;
    int shotsFired = 0;
    int shotsInWave = 0;
    float waveAngle = 0;

    int hp = 0;
    int maxHp = 0;
    bool locked = false;
    bool flashing = false;
    int sceneObjectID = NO_OBJECT;
    int givenAttack = 0;
    cc::SelfWatcher watcher;
};

} // namespace qor
