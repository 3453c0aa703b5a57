// What the battle layer shows on behalf of the rest of the battle.
#include "battle/flow/GameLayer.h"

#include "battle/bullets/BulletEmitter.h"
#include "battle/bullets/BulletManager.h"
#include "battle/effects/HeroParticles.h"
#include "battle/effects/ParticlePoolManager.h"
#include "battle/effects/ShakeScreen.h"
#include "battle/effects/Skeletons.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/Map.h"
#include "battle/flow/Window.h"
#include "qorCore/component/animation/Spine.h"
#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "qorCore/component/particles/ParticleGroup.h"
#include "skeleton/Skeleton.h"
#include "tessel/actions/Actions.h"
#include "tessel/particles/ParticleSystem.h"
#include "tessel/scene/DrawNode.h"

#include <cstdlib>

namespace qor {

// Marks the running shake, so that the next one can find and stop it.
constexpr int SHAKE_TAG = 9527;
constexpr int FRAMES_PER_SHAKE = 4;
constexpr float FLASH_SECONDS = 0.15f;
constexpr int FLASH_OPACITY = 100;

// The speed comes in hundredths: 150 sets 1.5. Nothing happens before the level has its map.
void GameLayer::setMapSpeed(int hundredths) {
    if (map)
        map->setSpeed(hundredths / 100.0f);
}

void GameLayer::setShakeScreen(int length, int amplitude) {
    // A new shake replaces the running one, so two never move the layer at the same time. A length
    // of 5 is passed on as 20.
    stopActionByTag(SHAKE_TAG);
    tessel::Action* shake = ShakeScreen::create(length * FRAMES_PER_SHAKE, 1, amplitude);
    shake->setTag(SHAKE_TAG);
    runAction(shake);
}

void GameLayer::setHurtScreen() {
    using namespace tessel::actions;
    // Fades up to opacity 100 and back to 0, which takes 0.3 seconds in all.
    hurtFlash->runAction(sequence({fadeTo(FLASH_SECONDS, FLASH_OPACITY), fadeTo(FLASH_SECONDS, 0)}));
}

void GameLayer::addParticleEffect(int heroParticleIndex, const tessel::Vec2& point) {
    // One index can stand for several files, and each of them starts at the same point.
    for (const std::string& file : HeroParticles::getParticles(heroParticleIndex))
        addParticleEffect(file, point);
}

void GameLayer::addParticleEffect(const std::string& name, const tessel::Vec2& point) {
    tessel::ParticleSystem* system = ParticlePoolManager::getInstance().getParticleSystem(name);
    if (!system)
        return;
    // A pooled system stays a child of the layer after it finishes, so it is attached anew only
    // when it comes from elsewhere.
    if (system->getParent() != this) {
        system->removeFromParent();
        attachToBattle(system);
        addChild(system, Z_PARTICLES);
    }
    // The name is captured by value, as the callback runs long after the caller's string may be
    // gone. Updates stop before the system returns to the pool, so it does not go on running there
    // unused.
    system->setFinishedCallback([system, name] {
        system->unscheduleUpdate();
        system->resetSystem();
        ParticlePoolManager::getInstance().recoverParticleSystem(name, system);
    });
    system->setPosition(point);
    system->resetSystem();
    system->scheduleUpdate();
}

cc::Spine* GameLayer::addSpineEffect(const std::string& file, const std::string& animation) {
    cc::Spine* effect = cc::Spine::create(file);
    if (!effect)
        return nullptr;
    // Played without a loop, so that it completes and the listener below can remove the effect.
    effect->setAnimation(0, animation, false);
    // The "cn" skin serves as the sign that a skeleton has skins by language. Others keep the skin
    // they have.
    if (effect->getSkeleton().getData().findSkin("cn"))
        effect->setSkin(getLanguageSkin());
    effect->setCompleteListener([effect](auto&&) { effect->removeFromParent(); });
    addChild(effect, Z_SKELETONS);
    return effect;
}

void GameLayer::addCentredSpineEffect(const std::string& file, const std::string& animation) {
    if (cc::Spine* effect = addSpineEffect(file, animation))
        effect->setPosition(windowCentre());
}

void GameLayer::addExtParticleEffect(const std::string& name, const tessel::Vec2& point) {
    if (tessel::Node* group = cc::ExtendParticleDataManager::getInstance().createParticleGroupByName(name)) {
        group->setPosition(point);
        addChild(group, Z_SKELETONS);
    }
}

void GameLayer::addEmitterEffect(int emitterId, const tessel::Vec2& point, bool playerSide, int z, int baseAngle,
                                 int objectId, int attack, float scale) {
    const BulletEmitterM* model = BulletManager::getInstance().getEmitterM(std::abs(emitterId));
    // Id -12 with a base angle of 90 gives emitter 12 turned by 90, while id 12 with the same
    // angle is passed 0. A null result ends the call before any setter is used.
    BulletEmitter* emitter = BulletEmitter::create(model, nullptr, false, false, emitterId < 0 ? baseAngle : 0);
    if (!emitter)
        return;
    emitter->setSceneObjectID(objectId);
    emitter->setGivenAttack(attack);
    emitter->setPlayerSide(playerSide);
    emitter->setPosition(point);
    // Side, position and bullet parent are all set before the emitter joins the layer, so it is
    // complete once it is a child.
    emitter->setBulletEnv(this, z);
    emitter->setScale(scale);
    addChild(emitter, z);
}

tessel::Node* GameLayer::getBulletBatchNode(const std::string&, int z, bool additive) {
    // A reference into the map: a new key starts as null and is filled in place below. The layer
    // owns the nodes as their parent, and the map only points to them.
    tessel::Node*& holder = bulletParents[{z, additive}];
    if (!holder) {
        holder = tessel::Node::create();
        addChild(holder, z);
    }
    return holder;
}

tessel::DrawNode* GameLayer::getDebugDrawNode() {
    // Made on first request and kept, so later callers share one node, which lies above everything
    // but the hurt flash.
    if (!debugDrawNode) {
        debugDrawNode = tessel::DrawNode::create();
        addChild(debugDrawNode, Z_OVERLAY);
    }
    return debugDrawNode;
}

void GameLayer::wave(const tessel::Vec2& centre, float strength, int mode, float) {
    if (!ripple.enabled)
        return;
    // There is a single ripple, so a new wave takes the place of the one before. While ripples are
    // disabled, the old values stay untouched.
    ripple.active = true;
    ripple.centre = centre;
    ripple.strength = strength;
    ripple.mode = mode;
}

} // namespace qor
