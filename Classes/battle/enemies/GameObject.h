#pragma once

#include "battle/bullets/BulletEmitterGroup.h"
#include "battle/collision/Attacker.h"
#include "battle/flow/SceneObject.h"
#include "qorCore/component/base/SelfWatcher.h"

#include <memory>

namespace cc {
class AINameContext;
template <class Context>
class AIMachineT;
} // namespace cc

namespace qor {

/// An enemy: an emitter group placed by the level's scene data, from which it takes its size, strength and drops.
/// Its hull also hurts the player's plane on touch. It dies with debris, an explosion and its drops, or is dropped
/// silently once it has left the screen at the bottom.
class GameObject : public BulletEmitterGroup, public Attacker {
public:
    ~GameObject() override;

    int getObjID() override { return objectID; }
    virtual bool isBoss() { return false; }
    /// 0 once the hull has died.
    virtual int getCurHp();
    virtual int getMaxHp();
    virtual tessel::Vec2 getObjectPosition() { return getPosition(); }

    void activeEmitter(int index) override;
    virtual void inActive(int index) { inActiveEmitter(index); }
    /// Loops that action of the hull; -1 hides it.
    virtual void changeEmitterAniplayer(int action);
    virtual void changeScriptVariable(int value) { setAllVariables(value); }
    /// Builds the AI machine of the enemy's class anew.
    void refreshAI();
    /// One step of the AI machine.
    void doAILogic();
    /// Null until `refreshAI` has found the enemy a class.
    const cc::AIMachineT<cc::AINameContext>* getAIMachine() const { return machine.get(); }

    int getBombCostHp(BulletEmitter* emitter) override { return emitter->getHp(); }
    void onDie() override;
    /// Breaks the body into flying pieces.
    virtual void createDeadEffect(cc::AniPlayer* body);
    /// Rolls for a pick-up.
    virtual void doDropLogic();

    bool isPlayerGroup() override { return false; }
    void getShapeAndTrans(int index, b2PolygonShape& shape, b2Transform& transform) override;
    void getAABB(int index, AABB& box) override;
    /// A body never counts as a near miss.
    bool hasNearAttacked() override { return true; }
    void onAttackedTarget(Attackable*, const tessel::Vec2&, const tessel::Vec2&) override {}
    void attackLogic(TargetList& targets) override;

    using BulletEmitterGroup::setPosition;
    void setPosition(const tessel::Vec2& position) override;
    void update(float seconds) override;
    void onEnter() override;
    void onExit() override;

protected:
    GameObject(const BulletEmitterGroupM* model, int objectID);

    /// One value of the enemy's scene object.
    int info(ObjectKey key) const { return baseInfo(objectID, key); }
    void giveEmittersObjectID();
    void dropDiamonds();
    /// The last step of dying: tells the scene and leaves it.
    virtual void onDropEffectReady();

    cc::SelfWatcher watcher;

private:
    void listenForPauses();
    void setUpHitPoints();
    void clearLinkCamera();

    int objectID;
    bool movedThisFrame = false;
    std::unique_ptr<cc::AIMachineT<cc::AINameContext>> machine;
};

} // namespace qor
