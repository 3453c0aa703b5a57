/*
 * Moves a strip of level objects down past the window and activates its objects by height. init
 * sorts gates, markers and spawners into buckets keyed by the node y at which they come due, and
 * update walks those keys downward through nextActivation. Spawners add enemies to the game layer,
 * while a gate with living linked enemies stops update from doing anything. onEnemyDie empties the
 * gate's group, and the last death lifts the hold. Deaths are recorded as a flag in the shared
 * scene data, not in this node.
 */
#include "battle/flow/Scene.h"

#include "battle/bullets/BulletManager.h"
#include "battle/collision/ShapeManager.h"
#include "battle/enemies/Boss.h"
#include "battle/enemies/Lair.h"
#include "battle/enemies/Monster.h"
#include "battle/flow/DungeonManager.h"
#include "battle/flow/GameLayer.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/SceneObject.h"
#include "battle/flow/ScenesM.h"
#include "battle/flow/Window.h"
#include "battle/player/Player.h"
#include "data/GameData.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/editorData/SceneDataManager.h"

#include <algorithm>

namespace qor {
namespace {

/// The AI id of an object's class.
enum Role { GATE = 3, MARKER = 10, SPAWNER = 57 };
enum Flag { IN_FLOW = 2, ALWAYS_ACTS = 4, ACTS_ON_SCREEN = 8, DEAD = 64 };

constexpr int SCRIPT_CLASS_FLAG = 4;
/// How far below the window's top an enemy without an entry offset appears.
constexpr float SPAWN_INSET = 30;

cc::SceneDataManager& sceneData() {
    return cc::SceneDataManager::getInstance();
}

int roleOf(int object) {
    return sceneData().getObjectClassAIID(baseInfo(object, ObjectKey::Class));
}

// True when the whole mask is set, so IN_FLOW | ALWAYS_ACTS asks for both bits.
bool hasFlags(int object, int mask) {
    return (baseInfo(object, ObjectKey::Flags) & mask) == mask;
}

void setDead(int object, bool dead) {
    const int flags = baseInfo(object, ObjectKey::Flags);
    sceneData().setObjectBaseInfo(object, static_cast<int>(ObjectKey::Flags), dead ? flags | DEAD : flags & ~DEAD);
}

/// Whether the object was in the list and was its last member.
bool removeEmpties(std::vector<int>& objects, int object) {
    const auto found = std::ranges::find(objects, object);
    // A miss answers false even for an empty list, so the death of an object outside the list
    // cannot set off the "last one gone" event.
    if (found == objects.end())
        return false;
    objects.erase(found);
    return objects.empty();
}

} // namespace

Scene::Scene(const ScenesM* model) : model(model) {
    attachToBattle(this);
}

// Defined here because the header only forward declares Lair, whose full type the references in
// lairs need when they are released.
Scene::~Scene() = default;

bool Scene::init() {
    const tessel::Size window = windowSize();
    // Centres the strip: a window 640 wide gives an x of -400.
    setPositionX(-(ScenesM::WIDTH - window.width) / 2);

    for (int object = 0; object < sceneData().getObjectCount(); ++object) {
        const int role = roleOf(object);
        if (!hasFlags(object, IN_FLOW) || (role != GATE && role != MARKER && role != SPAWNER))
            continue;
        // The node y at which the object meets the window's top edge. With a window 960 high, an
        // object at y 1200 in the strip comes due at -240; a spawner with an entry offset of 50
        // comes due later, at -290.
        int height = static_cast<int>(window.height - model->getPosition(object).y);
        if (role == SPAWNER) {
            height -= baseInfo(object, ObjectKey::EntryOffset);
            if (const int link = baseInfo(object, ObjectKey::Link); link != -1)
                spawnersByLink[link].push_back(object);
        }
        objectsByHeight[height].push_back(object);
    }
    // The map sorts upward, so it is walked backwards. Both update and setEnemyActiveBeginY rely
    // on the largest height being first.
    for (auto entry = objectsByHeight.rbegin(); entry != objectsByHeight.rend(); ++entry)
        activationHeights.push_back(entry->first);

    scheduleUpdate();
    return true;
}

void Scene::retire() {
    // From here on update and onEnemyDie return at once, so a late death neither marks an object
    // dead nor opens a gate.
    retired = true;
    tessel::keepUntilFrameEnd(this);
    removeFromParent();
}

void Scene::update(float) {
    if (waitingAtGate || retired)
        return;
    // Scrolling ends once the strip's top edge has passed below the window's top. Activation below
    // still runs.
    if (getPositionY() + ScenesM::HEIGHT >= windowSize().height)
        setPositionY(getPositionY() - scrollStep);

    // One step can pass several heights, hence the loop. A gate that starts to hold does not break
    // it: heights already reached are still activated, and the hold takes effect with the next
    // update.
    while (nextActivation < activationHeights.size() && getPositionY() <= activationHeights[nextActivation]) {
        // The index moves on before the bucket runs, so a call to setEnemyActiveBeginY made from
        // inside the bucket is not overwritten.
        for (const int object : objectsByHeight[activationHeights[nextActivation++]]) {
            const int role = roleOf(object);
            if (role == GATE && !arriveAtGate(object))
                return;
            if (role == SPAWNER)
                spawn(object);
        }
    }
}

// Builds the group that must die before the gate opens: the spawners linked to it, less those
// already flagged dead. currentGate is set first because onLinkedEnemyAllDie reads it.
bool Scene::arriveAtGate(int gate) {
    currentGate = gate;
    gateGroup = cc::orEmpty(cc::findIn(spawnersByLink, gate));
    // Taken before the dead are removed, to tell two cases apart. A gate without linked spawners
    // never holds and starts no wave, while one whose linked enemies died before it arrived opens
    // at once and does start the next wave.
    waitingAtGate = !gateGroup.empty();
    std::erase_if(gateGroup, [](int object) { return hasFlags(object, DEAD); });
    if (waitingAtGate && gateGroup.empty()) {
        onLinkedEnemyAllDie();
        return false;
    }

    const Player* hero = GameLayer::getCurrentHero();
    // While the hero sprints, the gate changes neither the map speed nor the scroll step.
    // Otherwise a stored step of 150 becomes 1.5 units per frame.
    if (hero && !hero->isSprinting()) {
        if (baseInfo(gate, ObjectKey::SpeedOnArrival) == 1)
            GameLayer::getCurrent()->setMapSpeed(baseInfo(gate, ObjectKey::MapSpeed));
        if (const int step = baseInfo(gate, ObjectKey::ScrollStep); step != -1)
            scrollStep = step * 0.01f;
    }
    return true;
}

void Scene::spawn(int object) {
    GameLayer* layer = GameLayer::getCurrent();
    const BulletEmitterGroupM* group = BulletManager::getInstance().getGroupM(baseInfo(object, ObjectKey::GroupModel));
    if (!layer || !group)
        return;

    tessel::Node* enemy = nullptr;
    // The boss test comes first, so an object marked as both boss and lair becomes a boss. Lairs
    // are also held in the lairs list, through which they are paused and resumed.
    if (isBoss(object))
        enemy = Boss::create(group, object);
    else if (isLair(object))
        enemy = lairs.emplace_back(Lair::create(group, object));
    else
        enemy = Monster::create(group, object);

    const float top = windowSize().height - GameManager::getInstance().getDesignOffset().height / 2 - SPAWN_INSET;
    // The enemy becomes a child of the layer and not of this node, so the strip's own x offset has
    // to be added.
    enemy->setPosition(getPositionX() + baseInfo(object, ObjectKey::X), top + baseInfo(object, ObjectKey::EntryOffset));
    layer->addChild(enemy, GameLayer::Z_ENEMY);
    if (baseInfo(object, ObjectKey::Link) > 0)
        linkedAlive.push_back(object);
}

// Updates two separate lists. linkedAlive has the linked enemies spawned so far, whatever their
// gate, and its last member may request a screen clear; gateGroup has those that hold the current
// gate.
void Scene::onEnemyDie(int object) {
    if (retired)
        return;
    // Set even when no gate is waiting, so that a gate reached later leaves this object out of its
    // group.
    setDead(object, true);

    const int link = baseInfo(object, ObjectKey::Link);
    if (removeEmpties(linkedAlive, object) && baseInfo(link, ObjectKey::LinkType) == LINK_TYPE_CLEARS_SCREEN) {
        GameData& data = GameData::getInstance();
        data.bossClearIndex = link;
        data.bossClearRequested = true;
    }
    if (removeEmpties(gateGroup, object))
        onLinkedEnemyAllDie();
}

void Scene::onLinkedEnemyAllDie() {
    waitingAtGate = false;
    GameLayer* layer = GameLayer::getCurrent();
    const Player* hero = GameLayer::getCurrentHero();
    // The counterpart of the test in arriveAtGate: 1 sets the map speed on arrival, 0 sets it
    // here.
    if (layer && !(hero && hero->isSprinting()) && baseInfo(currentGate, ObjectKey::SpeedOnArrival) == 0)
        layer->setMapSpeed(baseInfo(currentGate, ObjectKey::MapSpeed));
    DungeonManager::getInstance().nextWave();
}

// With heights 300, -240 and -900, a y of -500 selects the third. A y below the whole list leaves
// the index as it was.
void Scene::setEnemyActiveBeginY(int y) {
    const auto first = std::ranges::find_if(activationHeights, [y](int height) { return height <= y; });
    if (first != activationHeights.end())
        nextActivation = first - activationHeights.begin();
}

void Scene::resetActiveInfo() {
    for (int object = 0; object < sceneData().getObjectCount(); ++object)
        setDead(object, false);
}

// Stops scrolling and activation together. The gate's hold is a separate flag, so resumeSpeed does
// not open a waiting gate.
void Scene::stopSpeed() {
    unscheduleUpdate();
}

void Scene::resumeSpeed() {
    scheduleUpdate();
}

void Scene::pauseLair() {
    for (const auto& lair : lairs)
        lair->pause();
}

void Scene::resumeLair() {
    for (const auto& lair : lairs)
        lair->resume();
}

void Scene::removeLair(Lair* lair) {
    // The list may hold the last reference, so the lair is kept alive before its entry is erased.
    tessel::keepUntilFrameEnd(lair);
    std::erase_if(lairs, [lair](const auto& held) { return held.get() == lair; });
}

int Scene::getHeight() {
    return ScenesM::HEIGHT;
}

tessel::Node* Scene::getObject(int object) const {
    return getChildByTag(object);
}

tessel::Vec2 Scene::getObjectPosition(int object) const {
    const tessel::Node* child = getObject(object);
    return child ? child->getPosition() : model->getPosition(object);
}

// Box values count y downward, so the bottom is the larger number. Left 100, right 300, top 500
// and bottom 700 give a box of 200 by 200 whose corner is at (100, 18500) in this node before
// conversion. The size is not converted.
tessel::Rect Scene::getObjectActiveBox(int object) const {
    const int left = baseInfo(object, ObjectKey::BoxLeft);
    const int bottom = baseInfo(object, ObjectKey::BoxBottom);
    const tessel::Vec2 extent{baseInfo(object, ObjectKey::BoxRight) - left,
                              bottom - baseInfo(object, ObjectKey::BoxTop)};
    return {convertToWorldSpace({left, ScenesM::HEIGHT - bottom}), tessel::Size(extent)};
}

bool Scene::isScriptObject(int object) const {
    return (sceneData().getObjectClassFlag(baseInfo(object, ObjectKey::Class)) & SCRIPT_CLASS_FLAG) != 0;
}

// An object without the script class acts while it has a node here. A script object needs IN_FLOW,
// plus either ALWAYS_ACTS or ACTS_ON_SCREEN with its scrolled position inside the screen
// rectangle.
bool Scene::isObjectDoLogic(int object) const {
    if (!isScriptObject(object))
        return getObject(object) != nullptr;
    if (hasFlags(object, IN_FLOW | ALWAYS_ACTS))
        return true;
    return hasFlags(object, IN_FLOW | ACTS_ON_SCREEN) &&
           ShapeManager::getInstance().getScreenRect().containsPoint(model->getPosition(object) + getPosition());
}

bool Scene::isBoss(int object) const {
    return baseInfo(object, ObjectKey::FiresByChance) == 0;
}

bool Scene::isLair(int object) const {
    return baseInfo(object, ObjectKey::IsLair) != 0;
}

} // namespace qor
