/*
 * Builds a jewel whose picture depends on the battle mode, and fails as a whole when that picture
 * is missing. Entering the scene offers the jewel and leaving withdraws it. The fall started by
 * spreadAndMoveToScreen ends in the node's removal, so a jewel that nobody takes is withdrawn by
 * the same path.
 */
#include "battle/effects/Diamond.h"

#include "battle/player/Player.h"
#include "data/GameData.h"
#include "data/util/Tools.h"
#include "qorCore/component/animation/Spine.h"
#include "qorCore/component/base/CreateSimpleT.h"
#include "skeleton/Skeleton.h"
#include "tessel/actions/Actions.h"
#include "tessel/loop/Director.h"
#include "tessel/particles/ParticleSystem.h"
#include "tessel/scene/Sprite.h"

namespace qor {
namespace {

constexpr float SPRITE_SCALE = 0.5f;
constexpr float JUMP_SECONDS = 4;
constexpr int MAX_DRIFT = 80;
constexpr int LOWEST_JUMP = 300;
constexpr int JUMP_SPREAD = 200;
/// How much further than one screen the jump goes down.
constexpr float EXTRA_DEPTH = 100;

} // namespace

Diamond* Diamond::create(int kind) {
    auto* diamond = new Diamond(kind);
    return cc::autoreleaseIf(diamond, diamond->init());
}

// Node is the first base and is already built when PickUp receives the reference to it.
Diamond::Diamond(int kind) : PickUp(static_cast<Node&>(*this)), kind(kind) {}

bool Diamond::init() {
    return GameData::getInstance().gameMode == BattleMode::Pvp ? addSkeleton() : addSprite();
}

bool Diamond::addSprite() {
    tessel::Sprite* sprite = tessel::Sprite::createWithSpriteFrameName("img/sdj_ld1.png");
    if (!sprite)
        return false;
    sprite->setScale(SPRITE_SCALE);
    addGlow(*sprite)->setPositionType(tessel::ParticleSystem::PositionType::Relative);
    addChild(sprite);
    pictureSize = sprite->getTextureRect().size;
    return true;
}

bool Diamond::addSkeleton() {
    cc::Spine* gem = cc::Spine::create("zuanzuan");
    if (!gem)
        return false;
    // The skeleton's animations are named by the number of the kind: kind 3 loops animation "3".
    gem->setAnimation(0, std::to_string(kind), true);
    addChild(gem);
    pictureSize = tessel::Size(gem->getSkeleton().getData().size);
    return true;
}

void Diamond::spreadAndMoveToScreen() {
    const int side = Tools::nextValue(2) != 0 ? 1 : -1;
    const float drift = static_cast<float>(side * Tools::nextValue(MAX_DRIFT));
    const float height = static_cast<float>(Tools::nextValue(JUMP_SPREAD, LOWEST_JUMP));
    // In a window 960 high the jewel ends 1060 below its start, so even one dropped at the upper
    // edge finishes 100 below the lower edge.
    const float depth = EXTRA_DEPTH + tessel::Director::instance().getWinSize().height;
    using namespace tessel::actions;
    runAction(sequence({jumpBy(JUMP_SECONDS, {drift, -depth}, height, 1), removeSelf()}));
}

void Diamond::onShapeCollide() {
    // This also cancels the removal at the end of the jump, so the fall can no longer take the
    // node away once the base class handles the hit.
    stopAllActions();
    PickUp::onShapeCollide();
}

void Diamond::onEnter() {
    Node::onEnter();
    offer();
}

void Diamond::onExit() {
    Node::onExit();
    withdraw();
}

tessel::Vec2 Diamond::getHalfSize() const {
    return pictureSize.toVec2() * tessel::Vec2{getScaleX(), getScaleY()};
}

void Diamond::giveTo(Player& hero) {
    hero.pickJewel(kind);
}

} // namespace qor
