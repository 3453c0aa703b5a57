/*
 * Carries an enemy through the life that bosses and monsters share. Entry sets its scale, hit
 * points and pause listeners, update takes it away once it has moved off the screen, and onDie
 * makes the debris, counts the kill and calls doDropLogic. The closing step, onDropEffectReady, is
 * not called from here: a subclass calls it when its drops are done. Most values are read through
 * info under the object id, and the hull, which is the main emitter, may be missing at any point,
 * hence the many checks for it.
 */
#include "battle/enemies/GameObject.h"

#include "battle/collision/AttackManager.h"
#include "battle/collision/ShapeManager.h"
#include "battle/effects/Explosions.h"
#include "battle/effects/ParticleLinker.h"
#include "battle/enemies/AIMachineIniter.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/Scene.h"
#include "battle/player/Player.h"
#include "data/GameData.h"
#include "qorCore/component/editorData/EditorDataManager.h"
#include "qorCore/component/tools/Tools.h"
#include "tessel/events/EventDispatcher.h"
#include "tessel/events/EventListener.h"

namespace qor {
namespace {

// Marks an unset value in the scene data, and an enemy without an object id.
constexpr int NONE = -1;
/// The table whose first column gives each enemy class its AI type.
constexpr int AI_TABLE = 21;
constexpr int LINKED_PARTICLES_TAG = 100;
constexpr int WOKEN_GUN_ATTACK = 15;
constexpr DebrisFlight DEBRIS{0.5f, 1.5f, 5, 100, 0.1f, 0.6f};

/// Enemies grow tougher with each win in a row, and much tougher from the tenth on.
int streakHpPercent(int wins) {
    // Nine wins give 45 percent more, ten or more give 250.
    return wins < 10 ? 5 * wins : 250;
}

} // namespace

GameObject::GameObject(const BulletEmitterGroupM* model, int objectID)
    : BulletEmitterGroup(model, false, true, false, false), objectID(objectID) {
    if (model)
        ParticleLinker::getInstance().addLinkedGroupParticles(this, model->index, LINKED_PARTICLES_TAG);
}

GameObject::~GameObject() = default;

void GameObject::onEnter() {
    listenForPauses();
    // An object with link type -1 is set as not attackable.
    setAttackable(info(ObjectKey::LinkType) != NONE);
    BulletEmitterGroup::onEnter();
    setScale(static_cast<float>(info(ObjectKey::ScalePercent)) / 100);
    setUpHitPoints();
    // The collision calls below take shape and box from the hull, so an enemy without a body is
    // not registered.
    if (getMainEmitter() && getMainEmitter()->getBody())
        AttackManager::getInstance().regiestAttacker(this);
    // Keeps each emitter's own attack as its given attack. Guns woken later get WOKEN_GUN_ATTACK
    // in activeEmitter instead.
    forEachEmitter([](BulletEmitter& emitter) { emitter.setGivenAttack(emitter.getAttack()); });
}

void GameObject::onExit() {
    getEventDispatcher()->removeEventListenersForTarget(this);
    // onDie or update may have removed the attacker already, so this can be the second removal.
    AttackManager::tryRemoveAttacker(this);
    BulletEmitterGroup::onExit();
}

void GameObject::listenForPauses() {
    const auto listen = [this](const char* event, void (BulletEmitterGroup::*reaction)()) {
        // The reaction is queued and may run after the enemy is gone, so it is guarded before the
        // listener gets it.
        const auto react = watcher.guard([this, reaction] { (this->*reaction)(); });
        auto* listener = tessel::CustomListener::create(
            event, [react](tessel::Event*) { cc::Tools::pushFunctionToTesselThread(react); });
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    };
    listen("PauseEnemy", &BulletEmitterGroup::pauseAllBulletEmitter);
    listen("ResumeEnemy", &BulletEmitterGroup::resumeAllBulletEmitter);
}

void GameObject::setUpHitPoints() {
    BulletEmitter* hull = getMainEmitter();
    if (!hull)
        return;
    hull->setMaxHp(hull->getMaxHp());
    // Guns that have hit points of their own take the hull's maximum, and guns with none stay as
    // they are. This comes before the bonuses, which are added to the hull alone: with a hull of
    // 1000 the guns get 1000, whatever the extra percentage.
    forEachSubEmitter([hull](BulletEmitter& gun) {
        if (gun.getMaxHp() > 0)
            gun.setMaxHp(hull->getMaxHp());
    });
    hull->addHpByPercent(info(ObjectKey::ExtraHpPercent));
    if (const int wins = GameData::getInstance().winStreak; wins > 0)
        hull->addHpByPercent(streakHpPercent(wins));
}

void GameObject::giveEmittersObjectID() {
    forEachEmitter([this](BulletEmitter& emitter) { emitter.setSceneObjectID(objectID); });
}

int GameObject::getCurHp() {
    return getMainEmitter() ? getMainEmitter()->getHp() : 0;
}

int GameObject::getMaxHp() {
    return getMainEmitter() ? getMainEmitter()->getMaxHp() : 0;
}

void GameObject::activeEmitter(int index) {
    BulletEmitterGroup::activeEmitter(index);
    // Looked up after the base call, which may have built the gun anew, and still checked because
    // the index may have no gun.
    if (BulletEmitter* gun = getSubEmitter(index)) {
        gun->setGivenAttack(WOKEN_GUN_ATTACK);
        // A gun that is built anew must name its enemy too, or its bullets would outlive a boss.
        gun->setSceneObjectID(objectID);
    }
}

void GameObject::changeEmitterAniplayer(int action) {
    if (getMainEmitter())
        getMainEmitter()->loopBodyAction(action);
}

void GameObject::refreshAI() {
    machine.reset();
    const int enemyClass = info(ObjectKey::Ai);
    // A negative class leaves the machine empty, and doAILogic then does nothing.
    if (enemyClass < 0)
        return;
    machine = std::make_unique<cc::AIMachineT<cc::AINameContext>>();
    machine->context.owner = this;
    const int aiType = cc::EditorDataManager::getInstance().getValue<int>(AI_TABLE, enemyClass, 0);
    AIMachineIniter<cc::AINameContext>::initByEditorAIID(*machine, aiType);
}

void GameObject::doAILogic() {
    if (machine && machine->enabled)
        machine->run();
}

void GameObject::setPosition(const tessel::Vec2& position) {
    BulletEmitterGroup::setPosition(position);
    // Only notes the move. The off-screen check waits for update, so an enemy that was not moved
    // since the last one is not checked.
    movedThisFrame = true;
}

void GameObject::update(float seconds) {
    BulletEmitterGroup::update(seconds);
    const bool hasBody = getMainEmitter() && getMainEmitter()->getBody();
    // The exchange stands first so that the flag is cleared in every frame, even when the enemy
    // has no body.
    if (std::exchange(movedThisFrame, false) && hasBody &&
        ShapeManager::getInstance().checkOutScreen256(getPosition())) {
        // This way out skips onDie: no kill is counted and nothing drops, but the level scene is
        // still told through clearLinkCamera.
        AttackManager::getInstance().removeAttacker(this);
        clearLinkCamera();
        removeFromParent();
    }
}

void GameObject::clearLinkCamera() {
    const GameLayer* layer = GameLayer::getCurrent();
    if (info(ObjectKey::Link) != NONE && layer && layer->getLevelScene())
        layer->getLevelScene()->onEnemyDie(objectID);
}

void GameObject::onDie() {
    createDeadEffect(getMainEmitter() ? getMainEmitter()->getBody() : nullptr);
    AttackManager::getInstance().removeAttacker(this);
    showExplosion(static_cast<Explosion>(info(ObjectKey::Explosion)), getPosition());
    if (GameLayer* layer = GameLayer::getCurrent())
        layer->setShakeScreen(3, 1);
    GameData& data = GameData::getInstance();
    // Raised before doDropLogic, which tests for a count of exactly 1 to grant the first-kill
    // gift.
    ++data.battleKills;
    data.setAccBeatEnemyCount();
    doDropLogic();
}

void GameObject::createDeadEffect(cc::AniPlayer* body) {
    scatterDebris(body, *this, getMainEmitter() ? getMainEmitter()->getScale() : 1, DEBRIS);
}

void GameObject::onDropEffectReady() {
    const Player* hero = GameLayer::getCurrentHero();
    // A kill by the player in super form also wipes out the enemy's bullets, unless a bomb made
    // it. An id of -1 names no enemy and is left out.
    if (!wasLastAttackBomb() && hero && hero->isSuperForm() && objectID != NONE)
        AttackManager::getInstance().clearEmitterBullets(objectID);
    clearLinkCamera();
    // Comes last because it ends the group, while the steps above still use the enemy's data.
    BulletEmitterGroup::onDie();
}

void GameObject::getShapeAndTrans(int index, b2PolygonShape& shape, b2Transform& transform) {
    // Without a hull the shape and transform are left untouched, which is why attackLogic does
    // nothing in that case.
    if (getMainEmitter())
        getMainEmitter()->getShapeAndTrans(index, shape, transform);
}

void GameObject::getAABB(int index, AABB& box) {
    if (getMainEmitter())
        getMainEmitter()->getAABB(index, box);
}

void GameObject::attackLogic(TargetList& targets) {
    if (getMainEmitter())
        Attacker::attackLogic(targets);
}

} // namespace qor
