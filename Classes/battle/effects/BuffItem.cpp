/*
 * A falling pick-up that carries three numbers from its creation to the hero who takes it. They
 * choose its picture and are passed on unchanged when it is given. It is on offer only between
 * entering and leaving the scene.
 */
#include "battle/effects/BuffItem.h"

#include "battle/player/Player.h"
#include "qorCore/component/base/CreateSimpleT.h"
#include "qorCore/component/tools/Tools.h"
#include "tessel/actions/Actions.h"
#include "tessel/loop/Director.h"
#include "tessel/render/SpriteFrameCache.h"

namespace qor {
namespace {

constexpr float SCALE = 0.65f;
constexpr float FALL_SECONDS = 8;
constexpr float FALL_IN_SCREENS = 1.5f;

std::string frameName(int type, int value, int param) {
    switch (type) {
    case BuffItem::PVP_ATTACK: return cc::Tools::string_format("img/pvp%d.png", param);
    case BuffItem::PLANE: return cc::Tools::string_format("img/zuan%d_%d.png", type, value);
    default: return cc::Tools::string_format("img/zuan%d.png", type);
    }
}

} // namespace

BuffItem* BuffItem::create(int type, int value, int param) {
    auto* item = new BuffItem(type, value, param);
    // The frame is checked before the sprite is initialised with it, so a missing picture makes
    // creation fail.
    tessel::SpriteFrame* frame =
        tessel::SpriteFrameCache::instance().getSpriteFrameByName(frameName(type, value, param));
    return cc::autoreleaseIf(item, frame && item->initWithSpriteFrame(frame));
}

BuffItem::BuffItem(int type, int value, int param)
    : PickUp(static_cast<Node&>(*this)), type(type), value(value), param(param) {
    setScale(SCALE);
}

void BuffItem::spreadAndMoveToScreen() {
    using namespace tessel::actions;
    // On a screen 800 high the item drops 1200 in 8 seconds, 150 a second, and then removes
    // itself.
    const float depth = FALL_IN_SCREENS * tessel::Director::instance().getWinSize().height;
    runAction(sequence({moveTo(FALL_SECONDS, getPosition() - tessel::Vec2{0, depth}), removeSelf()}));
}

void BuffItem::onEnter() {
    Sprite::onEnter();
    offer();
}

void BuffItem::onExit() {
    Sprite::onExit();
    withdraw();
}

// Follows the current scale: a 100 by 80 picture at 0.65 gives 32.5 by 26.
tessel::Vec2 BuffItem::getHalfSize() const {
    return getTextureRect().size.toVec2() * tessel::Vec2{getScaleX(), getScaleY()} / 2.0f;
}

void BuffItem::giveTo(Player& hero) {
    hero.pickBuff(type, value, param);
}

} // namespace qor
