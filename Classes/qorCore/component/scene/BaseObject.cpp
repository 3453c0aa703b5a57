/*
 * Holds the state that placed objects share: what the scene data says of them, their facing, their
 * properties and the animation that shows them. initWithActorID copies the placement out of the
 * scene data manager, so the scene must be loaded first. The facing and the animation player may
 * be set in either order, since each setter applies the other's state.
 */
#include "qorCore/component/scene/BaseObject.h"

#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/editorData/SceneDataManager.h"
#include "qorCore/component/scene/GameCameraManager.h"

namespace cc {
namespace {

// Base-info values. A point is x under its key and y under the next.
constexpr int FLAGS_KEY = 2;
constexpr int ACTION_KEY = 5;
constexpr int HIT_POINTS_KEY = 6;
constexpr int POSITION_KEY = 7;
constexpr int NEAR_CORNER_KEY = 9;
constexpr int FAR_CORNER_KEY = 11;
constexpr int PARAMETER_KEY = 13;

} // namespace

// Defined here, where AniPlayer is a complete type; the header only declares it.
BaseObject::BaseObject() = default;
BaseObject::~BaseObject() = default;

bool BaseObject::initWithActorID(int id) {
    actorID = id;
    // A negative id is still stored, but the placement keeps its defaults and the offset does not
    // change.
    if (id < 0) {
        return false;
    }
    const SceneDataManager& scene = SceneDataManager::getInstance();
    const auto value = [&](int key) { return scene.getObjectBaseInfo(id, key); };
    const auto point = [&](int key) { return tessel::Vec2{value(key), value(key + 1)}; };
    const tessel::Vec2 place = point(POSITION_KEY);
    // Both corners are scene points. With the position at (100, 50) and corners at (90, 40) and
    // (130, 80), the rect starts at (-10, -10) and measures 40 by 40. Hit points start at their
    // maximum.
    placement = {.classID = value(CLASS_KEY),
                 .className = scene.getObjectClassName(value(CLASS_KEY)),
                 .flags = value(FLAGS_KEY),
                 .action = value(ACTION_KEY),
                 .hitPoints = value(HIT_POINTS_KEY),
                 .maxHitPoints = value(HIT_POINTS_KEY),
                 .scenePosition = place,
                 .startPosition = place,
                 .rect = {point(NEAR_CORNER_KEY) - place, tessel::Size(point(FAR_CORNER_KEY) - point(NEAR_CORNER_KEY))},
                 .parameter = value(PARAMETER_KEY),
                 .dataType = scene.getObjectDataTypeByActorID(id)};
    offset += place;
    return true;
}

void BaseObject::setAniPlayer(AniPlayer* value) {
    if (player) {
        player->removeFromParent();
    }
    player = value;
    if (player) {
        addChild(player);
        // The new player has not been told the facing yet, so it is applied again.
        setObjectDir(direction);
    }
}

void BaseObject::setObjectDir(Dir value) {
    direction = value;
    // Without a player the facing is only remembered, until setAniPlayer applies it.
    if (player && player->getPlayer()) {
        player->getPlayer()->setFlippedX(direction == Dir::Left);
    }
}

float BaseObject::getObjectProperty(int key) const {
    return valueOr(findIn(properties, key), 0);
}

tessel::Vec2 BaseObject::getObjectScreenPosition() const {
    return getPosition() - GameCameraManager::getInstance().getCameraOffset();
}

void BaseObject::changeObjectProperty(int key, float delta) {
    // A change to a property that was never set is dropped and does not create it.
    if (float* property = findIn(properties, key)) {
        *property += delta;
    }
}

void BaseObject::setDead(bool value) {
    dead = value;
    setVisible(!dead);
}

} // namespace cc
