/*
 * Decides what a dead enemy leaves behind and puts it into the game layer. doDropLogic takes a
 * kind and a chance from the scene object and rolls once; chooseDrop then turns the kind into the
 * type, value and param of a BuffItem. dropDiamonds rolls nothing and drops the set number of each
 * size. Both hand their items to letFall, which reports whether the item was placed.
 */
#include "battle/enemies/GameObject.h"
#include "data/GameRules.h"

#include "battle/effects/BuffItem.h"
#include "battle/effects/Diamond.h"
#include "battle/flow/DungeonManager.h"
#include "battle/flow/GameLayer.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerM.h"
#include "data/GameData.h"
#include "data/tables/RDNormalData.h"
#include "data/tables/RunDataManager.h"
#include "data/util/Tools.h"
#include "tessel/particles/ParticleSystem.h"

namespace qor {
namespace {

/// What a scene object may drop. Lower kinds are the power-up of that type; any other kind k is plane k - 1.
enum DropKind { NOTHING = -1, FIRE_UP = 1, ANY_PLANE = 3, FIRE_UP_OR_PLANE = 11, PVP_ITEM = 12 };

// Twice the 100 that doDropLogic rolls against.
constexpr int CERTAIN = 200;
constexpr int PVP_ITEM_PICTURES = 4;
/// The plane that comes with the removal of ads.

struct Drop {
    // The defaults matter: wherever chooseDrop or drawPlane returns an empty Drop, a fire power-up
    // falls.
    int type = BuffItem::FIRE_UP;
    int value = 0;
    int param = 0;
};

Drop drawPlane(const Player& hero) {
    std::vector<int> planes = PlayerM::getUnLockPlane();
    // Leaves the planes that are unlocked and owned, without the one being flown.
    std::erase_if(planes, [&](int plane) { return plane == hero.getPlaneId() || !ownsPlane(plane); });
    if (planes.empty())
        return {};
    return {BuffItem::PLANE, planes[Tools::nextValue(static_cast<int>(planes.size()))]};
}

Drop chooseDrop(int kind) {
    const Player* hero = GameLayer::getCurrentHero();
    if (!hero)
        return {};
    switch (kind) {
    case ANY_PLANE: return drawPlane(*hero);
    case PVP_ITEM: return {BuffItem::PVP_ATTACK, 0, Tools::nextValue(PVP_ITEM_PICTURES, 1)};
    case FIRE_UP_OR_PLANE:
        // With a limit of 10, fire level 8 still gets a power-up, while level 9 gets a plane item
        // with value 0.
        if (hero->getFireLevel() + 1 < GameData::getInstance().planeLevelLimit[hero->getPlaneId()])
            return {};
        return {BuffItem::PLANE, 0};
    default: return kind < ANY_PLANE ? Drop{kind} : Drop{BuffItem::PLANE, kind - 1};
    }
}

bool isHeroUnderpowered() {
    const GameData& data = GameData::getInstance();
    return data.gameMode == BattleMode::Normal &&
           data.planeTotalPower() <
               RunDataManager::table<RDNormalData>().getAttack(DungeonManager::getInstance().curLevel);
}

template <class Item>
bool letFall(Item* item, const tessel::Vec2& position) {
    // On false the item may be null or was not added, so callers must not go on using it.
    GameLayer* layer = GameLayer::getCurrent();
    if (!item || !layer)
        return false;
    item->setPosition(position);
    item->spreadAndMoveToScreen();
    layer->addChild(item, GameLayer::Z_PICK_UP);
    return true;
}

} // namespace

void GameObject::doDropLogic() {
    int kind = info(ObjectKey::DropKind);
    // Whole-number halving: a chance of 25 becomes 12 for an underpowered player.
    int chance = info(ObjectKey::DropChance) / (isHeroUnderpowered() ? 2 : 1);
    GameData& data = GameData::getInstance();
    if (data.battleKills == 1 && data.getPropType(PropKind::FIRE)) {
        // Cleared at once so that the gift comes only once, as the kill count can stay at 1 for
        // further calls.
        data.setPropType(PropKind::FIRE, false);
        kind = FIRE_UP;
        chance = CERTAIN;
    }
    // Tested after the gift, so that an enemy with no drop of its own can still give it.
    if (kind == NOTHING || !Tools::canHappen(chance, 100))
        return;

    const Drop drop = chooseDrop(kind);
    BuffItem* item = BuffItem::create(drop.type, drop.value, drop.param);
    if (letFall(item, getPosition()))
        PickUp::addGlow(*item)->setAutoRemoveOnFinish(true);
}

void GameObject::dropDiamonds() {
    int kind = 0;
    // The order of the keys sets the diamond kind: small is 0, large is 1. A count of zero or less
    // drops none.
    for (ObjectKey countKey : {ObjectKey::SmallJewels, ObjectKey::LargeJewels}) {
        for (int left = info(countKey); left > 0; --left)
            letFall(Diamond::create(kind), getPosition());
        ++kind;
    }
}

} // namespace qor
