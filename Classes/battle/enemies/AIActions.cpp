/*
 * Carries out the actions of a boss's AI. The machine calls an action with its context,
 * OwnerAction finds the enemy in it, and the derived act() changes the context, schedules
 * particles or calls an operation of the enemy.
 */
#include "battle/enemies/AIActions.h"

#include "battle/effects/Delays.h"
#include "battle/enemies/GameObject.h"
#include "battle/flow/GameLayer.h"
#include "data/util/Arithmetic.h"
#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "qorCore/component/particles/ParticleGroup.h"

namespace qor::aiAction {
namespace {

// A particle group of that name takes precedence, and the plain particle file is the fallback.
// Without a current layer nothing is shown.
void showParticles(const std::string& name, const tessel::Vec2& position) {
    GameLayer* layer = GameLayer::getCurrent();
    if (!layer)
        return;
    if (cc::ParticleGroup* group = cc::ExtendParticleDataManager::getInstance().createParticleGroupByName(name)) {
        group->setPosition(position);
        layer->addChild(group, GameLayer::Z_SKELETONS);
    } else {
        layer->addParticleEffect(name, position);
    }
}

} // namespace

Answer OwnerAction::operator()(cc::AIMachine& /*machine*/, cc::AINameContext& context) const {
    // The cast also fails for a null owner, so act() can rely on a real enemy.
    if (auto* owner = dynamic_cast<GameObject*>(context.owner))
        act(*owner, context);
    return Answer::GoOn;
}

void ActionSetGameDataInContextEx::act(GameObject& /*owner*/, cc::AINameContext& context) const {
    // The reference leads to the stored value, which starts at 0 when missing, so adding 3 to a
    // new name stores 3.
    int& named = context.obtain(name, 0);
    named = add ? saturatingAdd(named, value) : value;
}

void ACtionCreateParticle::act(GameObject& owner, cc::AINameContext& /*context*/) const {
    // The position is read when the wait ends, so the particles appear where the owner is then.
    // The name is copied so that the callback does not depend on this action object. A negative
    // delay counts as 0.
    owner.runAction(
        afterFrames(std::max(0, delay), [&owner, name = name] { showParticles(name, owner.getPosition()); }));
}

void OwnerCall::act(GameObject& owner, cc::AINameContext& /*context*/) const {
    (owner.*operation)(argument);
}

ActionPlayAniAction::ActionPlayAniAction(int action) : OwnerCall(&GameObject::changeEmitterAniplayer, action) {}

ACtionActiveEmitter::ACtionActiveEmitter(int index) : OwnerCall(&GameObject::activeEmitter, index) {}

ACtionInActiveEmitter::ACtionInActiveEmitter(int index) : OwnerCall(&GameObject::inActive, index) {}

ACtionChangeScriptVariable::ACtionChangeScriptVariable(int value)
    : OwnerCall(&GameObject::changeScriptVariable, value) {}

} // namespace qor::aiAction
