/*
 * Adds to the shared enemy life a ram and a hit point bar that hangs beside the monster in the
 * scene. The ram waits for a trigger kept in GameData under the object id, and is started from
 * update or from a hit, depending on its mode.
 */
#include "battle/enemies/Monster.h"

#include "data/GameData.h"

namespace qor {
namespace {

constexpr float HP_BAR_DROP = 45;

} // namespace

Monster* Monster::create(const BulletEmitterGroupM* model, int objectID) {
    return tessel::autoreleased(new Monster(model, objectID));
}

// The base is built first, so info can already read the ram's row and mode.
Monster::Monster(const BulletEmitterGroupM* model, int objectID)
    : GameObject(model, objectID), ram(*this, info(ObjectKey::ImpactRow), info(ObjectKey::ImpactMode)) {}

void Monster::onEnter() {
    GameObject::onEnter();
    giveEmittersObjectID();
}

void Monster::onExit() {
    if (tessel::Node* holder = getHpBarHolder())
        holder->removeFromParent();
    // Cleared only after the holder is removed, since getHpBarHolder finds it through the bar.
    hpBar = nullptr;
    GameObject::onExit();
}

void Monster::update(float seconds) {
    GameObject::update(seconds);
    if (ram.getMode() == ImpactBehavior::SERIES &&
        std::exchange(GameData::getInstance().ramTriggers[getObjID()], false))
        ram.doLogic();
}

void Monster::onEmitterHurtBy(BulletEmitter* /*emitter*/, int /*hp*/, int /*maxHp*/) {
    if (GameData::getInstance().ramTriggers[getObjID()])
        ram.doLogic();
}

void Monster::doDropLogic() {
    GameObject::doDropLogic();
    dropDiamonds();
    // Leaves at once, where a boss waits for its final blast.
    onDropEffectReady();
}

void Monster::setPosition(const tessel::Vec2& position) {
    updateHpBarPos();
    GameObject::setPosition(position);
}

tessel::Node* Monster::getHpBarHolder() const {
    return hpBar ? hpBar->getParent() : nullptr;
}

void Monster::updateHpBarPos() {
    if (tessel::Node* holder = getHpBarHolder())
        holder->setPosition(convertToWorldSpace({0, 0}) - tessel::Vec2{0, HP_BAR_DROP});
}

void Monster::hideHpBar(float /*seconds*/) {
    if (tessel::Node* holder = getHpBarHolder())
        holder->setVisible(false);
}

} // namespace qor
