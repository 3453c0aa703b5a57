#pragma once

#include "battle/bullets/BulletEmitter.h"
#include "battle/bullets/BulletEmitterGroupM.h"
#include "battle/bullets/ScriptHolder.h"
#include "battle/collision/Attackable.h"
#include "tessel/base/Ref.h"

#include <array>
#include <vector>

namespace qor {

/// An armed body: one main emitter, its hull, and a fixed list of sub-emitters, its guns, all built from one model.
/// It runs the model's own scripts, drifts, answers hit tests for all its emitters, and dies with its hull.
/// Enemies, the player's plane and the wingmen derive from it. Without a model it has no emitters.
class BulletEmitterGroup : public ScriptHolder, public Attackable {
public:
    /// The numbers by which scripts name a group's properties, beside the shared ones.
    enum Prop : short {
        ROTATION = 3,
        DRIFT_SPEED = 4,
        WAKE_GUN = 5,
        STOP_GUN = 6,
        VARIABLE = 7,
        HP_PERCENT_OR_POSITION = 8,
        SHARED_COUNTER = 9,
    };

    static BulletEmitterGroup* create(const BulletEmitterGroupM* model, bool playerGroup, bool attackable,
                                      bool mainOnly);
    ~BulletEmitterGroup() override;

    /// Builds the model's emitters in place of the present ones.
    void setGroupM(const BulletEmitterGroupM* value);
    /// The same for a running group, whose own scripts also start anew.
    void replaceEmitters(const BulletEmitterGroupM* value);
    /// Stops, removes and forgets every emitter; each lives until the frame ends.
    void removeEmitters();
    const BulletEmitterGroupM* getGroupM() const { return model; }

    /// Null once it has died.
    BulletEmitter* getMainEmitter() const { return mainEmitter; }
    /// Null when it has died or the model has no such gun.
    BulletEmitter* getSubEmitter(int index) const;
    int getSubEmitterCount() const { return static_cast<int>(subEmitters.size()); }
    /// What the hull has left, from 0 to 100; 0 without a hull.
    float getHpPercent() const;
    /// Calls `visit(BulletEmitter&)` for the guns that exist; `forEachEmitter` starts with the hull.
    template <class Visitor>
    void forEachSubEmitter(Visitor visit) const {
        for (std::size_t i = 0; i < subEmitters.size(); ++i) {
            if (BulletEmitter* emitter = subEmitters[i])
                visit(*emitter);
        }
    }
    template <class Visitor>
    void forEachEmitter(Visitor visit) const {
        if (mainEmitter)
            visit(*mainEmitter);
        forEachSubEmitter(visit);
    }

    /// Wakes a gun, or builds it anew when it has died.
    virtual void activeEmitter(int index);
    void activeAllEmitters();
    virtual void pauseAllBulletEmitter();
    virtual void resumeAllBulletEmitter();
    virtual void setBulletEnv(tessel::Node* node, int z);
    tessel::Node* getBulletEnvNode() const { return envNode; }
    int getBulletEnvZ() const { return envZ; }

    bool isPlayerGroup() override { return playerGroup; }
    /// Whether this is the player's plane or one of its wingmen.
    virtual bool isPlayerSelf() { return playerSelf; }
    virtual int getBombCostHp(BulletEmitter* emitter) { return emitter->getMaxHp(); }
    /// Shows the model's death effects and removes the group.
    virtual void onDie();
    /// Answers whether the group died with the emitter.
    virtual bool onEmitterDie(BulletEmitter* emitter);
    virtual void onEmitterNearAttack(BulletEmitter* /*emitter*/, const tessel::Vec2& /*point*/) {}
    virtual void onEmitterHurtBy(BulletEmitter* /*emitter*/, int /*hp*/, int /*maxHp*/) {}

    float getProp(int index, short prop) override;
    tessel::Vec2 getPropVec(int index, short prop) override;
    void setProp(int index, short prop, float value, tessel::Vec2 vec) override;
    /// 0, and ignored, outside the ten variables.
    int getVariable(int index) const;
    void setVariable(int index, int value);
    void setAllVariables(int value) { variables.fill(value); }
    int getSharedCounter() const { return sharedCounter; }
    void setSharedCounter(int value) { sharedCounter = value; }

    bool hasDie() override { return false; }
    bool attackBy(Attacker* attacker, const b2PolygonShape& shape, const b2Transform& transform, bool bomb) override;
    bool checkAABB(AABB& box) override;
    tessel::Node* getNearestTarget(const tessel::Vec2& from, float& best) override;
    bool hasTarget(const b2PolygonShape* shape, const b2Transform& transform) override;
    AABB getHitBounds() override;
    float getPosX() override { return getPosition().x; }
    float getPosY() override { return getPosition().y; }

    using tessel::Node::setPosition;
    /// A group that one of its guns pins stays where it is after its first frame.
    void setPosition(const tessel::Vec2& position) override;
    void setRotation(float degrees) override;
    void setOpacity(std::uint8_t opacity) override;
    void update(float seconds) override;
    void onEnter() override;
    void onExit() override;

protected:
    /// A main-only group is a show piece: it has no guns, and its hull is shown but never fires.
    BulletEmitterGroup(const BulletEmitterGroupM* model, bool playerGroup, bool attackable, bool mainOnly,
                       bool playerSelf);

    /// Whether entering the scene makes the group a target.
    void setAttackable(bool value) { attackable = value; }
    bool wasLastAttackBomb() const { return lastAttackWasBomb; }
    /// Stops a gun, if it exists.
    void inActiveEmitter(int index);

private:
    static constexpr int VARIABLE_COUNT = 10;

    void buildMainEmitter(const BulletEmitterGroupM* value);
    void buildSubEmitters(bool deferDormant);
    BulletEmitter* addEmitter(const BulletEmitterGroupM::Entry& entry, bool deferActivate, bool noAutoFire);
    void updatePinned();
    void takeBomb();

    const BulletEmitterGroupM* model = nullptr;
    tessel::Ref<BulletEmitter> mainEmitter;
    std::vector<tessel::Ref<BulletEmitter>> subEmitters;
    bool playerGroup;
    bool attackable;
    bool mainOnly;
    bool playerSelf;
    bool pinned = false;
    bool lastAttackWasBomb = false;
    int framesRun = 0;

    std::array<int, VARIABLE_COUNT> variables{};
    int sharedCounter = 0;
    int driftSpeed = 0;
    tessel::Vec2 driftVelocity{0, 0};
    bool driftIsStale = true;

    tessel::Node* envNode = nullptr;
    int envZ = 0;
};

} // namespace qor
