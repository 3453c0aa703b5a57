/*
 * Runs a hull emitter and its guns as one body that is built, moved, scripted, hit and killed
 * together. buildMainEmitter clears the old emitters and sizes subEmitters to the model's list of
 * guns, and buildSubEmitters fills it; slot i stays tied to model->subs[i], and a dead gun leaves
 * its slot null. update drifts the group and runs its scripts, which read and change it through
 * getProp and setProp. Attacks are passed on to the emitters, and onEmitterDie either empties a
 * gun's slot or, for the hull, ends the whole group.
 */
#include "battle/bullets/BulletEmitterGroup.h"

#include "battle/collision/AttackManager.h"
#include "battle/collision/Collision.h"
#include "battle/flow/GameLayer.h"
#include "data/util/Arithmetic.h"
#include "data/util/Tools.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/sound/SoundManager.h"

namespace qor {
namespace {

constexpr int PLAYER_BULLET_Z = 3;
constexpr int ENEMY_BULLET_Z = 7;
constexpr int DEATH_EFFECT_Z = 7;

bool canBeHit(BulletEmitter* emitter) {
    return emitter && emitter->canBeAttackBy();
}

} // namespace

BulletEmitterGroup* BulletEmitterGroup::create(const BulletEmitterGroupM* model, bool playerGroup, bool attackable,
                                               bool mainOnly) {
    return tessel::autoreleased(new BulletEmitterGroup(model, playerGroup, attackable, mainOnly, false));
}

BulletEmitterGroup::BulletEmitterGroup(const BulletEmitterGroupM* model, bool playerGroup, bool attackable,
                                       bool mainOnly, bool playerSelf)
    : playerGroup(playerGroup), attackable(attackable), mainOnly(mainOnly), playerSelf(playerSelf),
      envNode(GameLayer::getCurrent()), envZ(playerGroup ? PLAYER_BULLET_Z : ENEMY_BULLET_Z) {
    // The bullet environment is already set in the initializer list, because addEmitter hands it
    // to each new emitter.
    setGroupM(model);
    if (this->model)
        setScriptEnv(model->scripts);
    scheduleUpdate();
}

BulletEmitterGroup::~BulletEmitterGroup() {
    // A missile may still hold an emitter that it was after.
    for (tessel::Node* child : getChildren()) {
        // Walking the children instead of the slots also reaches dead guns, which stay in the
        // tree, hidden, after their slot is emptied.
        if (auto* emitter = dynamic_cast<BulletEmitter*>(child))
            emitter->leaveGroup();
    }
}

void BulletEmitterGroup::setGroupM(const BulletEmitterGroupM* value) {
    buildMainEmitter(value);
    if (!mainOnly)
        buildSubEmitters(false);
}

void BulletEmitterGroup::replaceEmitters(const BulletEmitterGroupM* value) {
    buildMainEmitter(value);
    buildSubEmitters(true);
    setScriptEnv(model ? std::span(model->scripts) : std::span<const BulletScriptGroupM>());
}

void BulletEmitterGroup::removeEmitters() {
    forEachEmitter([](BulletEmitter& emitter) {
        // Removal and the cleared slots drop the references held here, so the emitter is kept
        // alive for code that may still be running on it.
        tessel::keepUntilFrameEnd(&emitter);
        emitter.inActive();
        emitter.removeFromParent();
    });
    mainEmitter = nullptr;
    std::ranges::fill(subEmitters, nullptr);
    pinned = false;
}

void BulletEmitterGroup::buildMainEmitter(const BulletEmitterGroupM* value) {
    removeEmitters();
    // Back at 0, the count lets even a pinned group be placed until its next update.
    framesRun = 0;
    model = value && value->isComplete() ? value : nullptr;
    subEmitters.resize(model ? model->subs.size() : 0);
    if (!model)
        return;
    mainEmitter = addEmitter(model->main, mainOnly, false);
    if (mainOnly)
        mainEmitter->showBody();
}

void BulletEmitterGroup::buildSubEmitters(bool deferDormant) {
    for (std::size_t i = 0; i < subEmitters.size(); ++i) {
        const BulletEmitterGroupM::Entry& entry = model->subs[i];
        // A dormant gun is built in one of two ways: replaceEmitters defers its activation, while
        // setGroupM only bars it from firing by itself. activeEmitter lifts both.
        subEmitters[i] = addEmitter(entry, entry.dormant && deferDormant, entry.dormant && !deferDormant);
    }
    updatePinned();
}

BulletEmitter* BulletEmitterGroup::addEmitter(const BulletEmitterGroupM::Entry& entry, bool deferActivate,
                                              bool noAutoFire) {
    BulletEmitter* emitter = BulletEmitter::create(entry.model, this, deferActivate, noAutoFire, 0);
    emitter->setScriptEnv(entry.scripts);
    emitter->setPosition(entry.x, entry.y);
    emitter->setBulletEnv(envNode, envZ);
    // Added last, so that the emitter enters the tree with its scripts, position and bullet
    // environment in place.
    addChild(emitter, entry.zOrder);
    return emitter;
}

void BulletEmitterGroup::updatePinned() {
    pinned = false;
    for (std::size_t i = 0; i < subEmitters.size(); ++i)
        pinned = pinned || (subEmitters[i] && !model->subs[i].movable);
}

BulletEmitter* BulletEmitterGroup::getSubEmitter(int index) const {
    return cc::hasIndex(subEmitters, index) ? subEmitters[index].get() : nullptr;
}

void BulletEmitterGroup::activeEmitter(int index) {
    // Without a model there are no slots, so this test also keeps the lines below from reading a
    // null model.
    if (!cc::hasIndex(subEmitters, index))
        return;
    const BulletEmitterGroupM::Entry& entry = model->subs[index];
    if (!subEmitters[index])
        subEmitters[index] = addEmitter(entry, true, false);
    BulletEmitter& emitter = *subEmitters[index];
    emitter.allowAutoFire();
    emitter.active();
    emitter.setPosition(entry.x, entry.y);
    emitter.resetScriptRuntime();
}

void BulletEmitterGroup::inActiveEmitter(int index) {
    if (BulletEmitter* emitter = getSubEmitter(index))
        emitter->inActive();
}

void BulletEmitterGroup::activeAllEmitters() {
    forEachEmitter([](BulletEmitter& emitter) {
        if (!emitter.isActive())
            emitter.active();
    });
}

void BulletEmitterGroup::pauseAllBulletEmitter() {
    forEachEmitter([](BulletEmitter& emitter) { emitter.pauseBulletEmitter(); });
}

void BulletEmitterGroup::resumeAllBulletEmitter() {
    forEachEmitter([](BulletEmitter& emitter) { emitter.resumeBulletEmitter(); });
}

void BulletEmitterGroup::setBulletEnv(tessel::Node* node, int z) {
    envNode = node;
    envZ = z;
    forEachEmitter([&](BulletEmitter& emitter) {
        if (!mainOnly || &emitter == mainEmitter)
            emitter.setBulletEnv(node, z);
    });
}

void BulletEmitterGroup::setPosition(const tessel::Vec2& position) {
    if (!pinned || framesRun == 0)
        ScriptHolder::setPosition(position);
}

void BulletEmitterGroup::setRotation(float degrees) {
    ScriptHolder::setRotation(degrees);
    // update turns this into one new velocity, however often the group was turned in the meantime.
    driftIsStale = true;
}

void BulletEmitterGroup::setOpacity(std::uint8_t opacity) {
    ScriptHolder::setOpacity(opacity);
    if (mainOnly)
        return;
    forEachEmitter([opacity](BulletEmitter& emitter) {
        emitter.setCascadeColorEnabled(true);
        emitter.setCascadeOpacityEnabled(true);
        emitter.setOpacity(opacity);
    });
}

void BulletEmitterGroup::update(float /*seconds*/) {
    // Counted before the drift, so a pinned group already holds still in its first update.
    ++framesRun;
    if (driftSpeed != 0) {
        if (std::exchange(driftIsStale, false))
            driftVelocity = Tools::angleSpeed2CoorSpeed(truncateToInt(getRotation()), driftSpeed);
        // The velocity is per frame; the elapsed seconds play no part.
        setPosition(getPosition() + driftVelocity);
    }
    execute();
}

void BulletEmitterGroup::onEnter() {
    ScriptHolder::onEnter();
    if (attackable)
        AttackManager::getInstance().regiestAttackable(this);
}

void BulletEmitterGroup::onExit() {
    ScriptHolder::onExit();
    // Tried whatever attackable says now, as setAttackable may have changed it since onEnter.
    AttackManager::tryRemoveAttackable(this);
    tessel::keepUntilFrameEnd(this);
}

int BulletEmitterGroup::getVariable(int index) const {
    return cc::valueOr(cc::findAt(variables, index), 0);
}

void BulletEmitterGroup::setVariable(int index, int value) {
    if (int* variable = cc::findAt(variables, index))
        *variable = value;
}

float BulletEmitterGroup::getProp(int index, short prop) {
    switch (prop) {
    case FRAME_COUNTER: return static_cast<float>(getFrameCounter(index));
    case X: return getPositionX();
    case Y: return getPositionY();
    case ROTATION: return getRotation();
    case DRIFT_SPEED: return static_cast<float>(driftSpeed);
    case VARIABLE: return static_cast<float>(getVariable(index));
    // The same number means hit points here but position in getPropVec and setProp.
    case HP_PERCENT_OR_POSITION: return getHpPercent();
    case SHARED_COUNTER: return static_cast<float>(sharedCounter);
    default: return 0;
    }
}

float BulletEmitterGroup::getHpPercent() const {
    if (!mainEmitter || mainEmitter->getMaxHp() <= 0)
        return 0;
    return static_cast<float>(100.0 * mainEmitter->getHp() / mainEmitter->getMaxHp());
}

tessel::Vec2 BulletEmitterGroup::getPropVec(int /*index*/, short prop) {
    return prop == HP_PERCENT_OR_POSITION ? getPosition() : tessel::Vec2{0, 0};
}

void BulletEmitterGroup::setProp(int index, short prop, float value, tessel::Vec2 vec) {
    const int whole = truncateToInt(value);
    switch (prop) {
    case FRAME_COUNTER: setFrameCounter(index, whole); break;
    case X: setPositionX(value); break;
    case Y: setPositionY(value); break;
    case ROTATION: setRotation(value); break;
    case DRIFT_SPEED:
        driftSpeed = whole;
        driftIsStale = true;
        break;
    case WAKE_GUN: activeEmitter(whole); break;
    case STOP_GUN: inActiveEmitter(whole); break;
    case VARIABLE: setVariable(index, whole); break;
    case HP_PERCENT_OR_POSITION: setPosition(vec); break;
    // Adds instead of sets: 5 on a counter of 10 gives 15, and the sum stops at the limits of int.
    case SHARED_COUNTER: sharedCounter = saturatingAdd(sharedCounter, whole); break;
    }
}

bool BulletEmitterGroup::attackBy(Attacker* attacker, const b2PolygonShape& shape, const b2Transform& transform,
                                  bool bomb) {
    // Stored before any damage is dealt, so that code run by a death can ask wasLastAttackBomb.
    lastAttackWasBomb = bomb;
    if (bomb) {
        takeBomb();
        return true;
    }
    const bool stopsAtFirst = !attacker || !attacker->canAttackMulti();
    // checkAttack stands before stopsAtFirst so that the hull takes the hit either way; an
    // attacker that can hit several goes on to the guns.
    if (canBeHit(mainEmitter) && mainEmitter->checkAttack(attacker, shape, transform, playerGroup) && stopsAtFirst)
        return true;
    if (playerGroup)
        return false;

    bool gunWasHit = false;
    for (int i = 0; i < getSubEmitterCount() && !(gunWasHit && stopsAtFirst); ++i) {
        BulletEmitter* gun = subEmitters[i];
        if (canBeHit(gun) && gun->checkAttack(attacker, shape, transform, false))
            gunWasHit = true;
    }
    return gunWasHit;
}

void BulletEmitterGroup::takeBomb() {
    // If the hull's attackBy answers true, the guns are spared; otherwise each gun that can be hit
    // takes the bomb itself.
    if (canBeHit(mainEmitter) && mainEmitter->attackBy(nullptr, true))
        return;
    forEachSubEmitter([](BulletEmitter& gun) {
        if (gun.canBeAttackBy())
            gun.attackBy(nullptr, true);
    });
}

AABB BulletEmitterGroup::getHitBounds() {
    AABB bounds;
    forEachEmitter([&](BulletEmitter& emitter) {
        if (emitter.canBeAttackBy())
            bounds.merge(boundsOf(emitter, BODY_SHAPE, BOUNDS_MARGIN));
    });
    if (playerGroup && mainEmitter)
        bounds.merge(boundsOf(*mainEmitter, NEAR_MISS_SHAPE, BOUNDS_MARGIN));
    return bounds;
}

bool BulletEmitterGroup::checkAABB(AABB& box) {
    // The hull is tested unless it has died, even when it cannot be hit; guns are tested for a
    // player group only.
    if (mainEmitter && !mainEmitter->hasDie() && mainEmitter->checkAABB(box))
        return true;
    return playerGroup &&
           std::ranges::any_of(subEmitters, [&](BulletEmitter* gun) { return canBeHit(gun) && gun->checkAABB(box); });
}

tessel::Node* BulletEmitterGroup::getNearestTarget(const tessel::Vec2& from, float& best) {
    if (!mainEmitter)
        return nullptr;
    BulletEmitter* nearest = nullptr;
    // best comes in as a limit and goes out as the distance found. With 100 coming in, a hull 80
    // away and a gun 60 away, 6400 beats 10000, then 3600 beats 6400, and best leaves as 60. Equal
    // distances keep the earlier emitter, so the hull goes before the guns.
    float bestSquared = best * best;
    forEachEmitter([&](BulletEmitter& emitter) {
        if (!emitter.canBeAttackBy())
            return;
        const tessel::Vec2 way = emitter.getBodyWorldPosition() - from;
        if (glm::dot(way, way) < bestSquared) {
            bestSquared = glm::dot(way, way);
            nearest = &emitter;
        }
    });
    if (nearest)
        best = std::sqrt(bestSquared);
    return nearest;
}

bool BulletEmitterGroup::hasTarget(const b2PolygonShape* shape, const b2Transform& transform) {
    const auto touches = [&](BulletEmitter* emitter) {
        return canBeHit(emitter) && findContact(*emitter, BODY_SHAPE, *shape, transform);
    };
    return mainEmitter && shape && (touches(mainEmitter) || std::ranges::any_of(subEmitters, touches));
}

bool BulletEmitterGroup::onEmitterDie(BulletEmitter* emitter) {
    tessel::keepUntilFrameEnd(emitter);
    emitter->inActive();
    if (emitter == mainEmitter) {
        pause();
        forEachSubEmitter([](BulletEmitter& gun) { gun.showDieEffect(); });
        onDie();
        // Cleared only after onDie, so an override can still read the hull. The base onDie keeps
        // the group alive until the frame ends, so this write still has an object to go to.
        mainEmitter = nullptr;
        return true;
    }
    emitter->setVisible(false);
    // The slot is emptied, not erased, since the numbers by which scripts name the other guns
    // would shift.
    std::ranges::replace(subEmitters, tessel::Ref(emitter), nullptr);
    updatePinned();
    return false;
}

void BulletEmitterGroup::onDie() {
    tessel::keepUntilFrameEnd(this);
    if (model) {
        if (GameLayer* layer = GameLayer::getCurrent()) {
            // The effects go to the layer, because the group itself leaves the scene below.
            for (int effect : model->deathEffects)
                layer->addEmitterEffect(effect, getPosition(), playerGroup, DEATH_EFFECT_Z, 0, 0, 0, 1);
        }
        if (!model->deathSound.empty())
            cc::SoundManager::getInstance().playSound(model->deathSound);
    }
    removeFromParent();
}

} // namespace qor
