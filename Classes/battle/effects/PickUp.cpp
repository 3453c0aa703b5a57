/*
 * Runs a collectable from its offer to its handover. offer() enters it with the attack manager,
 * and the first touch withdraws it and starts a short flight to the hero. When the flight ends,
 * giveTo() of the derived class delivers the content and the node leaves the scene.
 */
#include "battle/effects/PickUp.h"

#include "battle/collision/AttackManager.h"
#include "battle/collision/Collision.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/GameManager.h"
#include "battle/player/Player.h"
#include "qorCore/component/particles/Particle.h"
#include "tessel/actions/Actions.h"
#include "tessel/particles/ParticleSystem.h"

namespace qor {
namespace {

constexpr float FLIGHT_SECONDS = 0.1f;

} // namespace

PickUp::PickUp(tessel::Node& node) : node(node) {
    GameManager::getInstance().registerNodeUseCustomSchedulerAndActionManager(&node);
}

PickUp::~PickUp() {
    withdraw();
}

tessel::ParticleSystem* PickUp::addGlow(tessel::Node& picture) {
    tessel::ParticleSystem* glow = cc::Particle::create("particles/itempower.plist");
    glow->setPosition(picture.getContentSize().toVec2() / 2.0f);
    picture.addChild(glow, -1);
    return glow;
}

void PickUp::offer() {
    offered = true;
    AttackManager::getInstance().regiestBuffs(this);
}

// Clearing the flag in the same step makes repeated calls harmless, so both the touch and the
// destructor may call this. A pick-up that was not offered leaves the attack manager alone.
void PickUp::withdraw() {
    if (std::exchange(offered, false))
        AttackManager::tryRemoveBuffs(this);
}

void PickUp::getShapeAndTrans(int /*index*/, b2PolygonShape& shape, b2Transform& transform) {
    placeBox(shape, transform, getHalfSize(), node.convertToWorldSpace({0, 0}), node.getRotation());
}

void PickUp::getAABB(int /*index*/, AABB& box) {
    box = AABB::around(node.convertToWorldSpace({0, 0}), getHalfSize());
}

void PickUp::onShapeCollide() {
    // Withdrawing comes first so that a further touch during the flight cannot start a second
    // handover.
    withdraw();
    const Player* hero = GameLayer::getCurrentHero();
    // The destination is fixed at the touch and does not follow the hero. Without a hero the
    // flight goes to the origin.
    const tessel::Vec2 destination = hero ? hero->getPosition() : tessel::Vec2{0, 0};
    using namespace tessel::actions;
    node.runAction(sequence({moveTo(FLIGHT_SECONDS, destination), call([this] { onMoveEnded(); })}));
}

void PickUp::onMoveEnded() {
    Player* hero = GameLayer::getCurrentHero();
    if (!hero || hero->hasDie())
        return;
    // The content goes over before the removal, which can drop the last reference to the node.
    giveTo(*hero);
    node.removeFromParent();
}

} // namespace qor
