/*
 * Builds game objects from the scene data and keeps lists of those that exist, are active or can
 * collide. An actor id leads to a class id, then to an AI id, and that to a registered creator.
 * Creating an object does not add it: `addGameObjectToScene` puts it under the scene node and
 * lists it. The actor id and the copy number decide how an object is indexed and how it leaves.
 */
#include "qorCore/component/scene/GameObjectManager.h"

#include "qorCore/component/base/GlobleConfig.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/editorData/SceneDataManager.h"
#include "qorCore/component/tools/Tools.h"
#include "tessel/actions/Actions.h"

#include <algorithm>

namespace cc {
namespace {

constexpr float COPY_LINGER_SECONDS = 1;

// Ignores null and duplicates, so one `erase` is enough to take an object out, and no list holds a
// null.
void addOnce(GameObjectManager::ObjectSet& set, BaseObject* object) {
    if (object && std::find(set.begin(), set.end(), object) == set.end()) {
        set.emplace_back(object);
    }
}

} // namespace

void GameObjectManager::init(tessel::Node* parent) {
    const GlobleConfig& config = GlobleConfig::getInstance();
    sceneNode = tessel::Node::create();
    // Anchored in its middle, the node scales about the centre of the design area.
    sceneNode->setAnchorPoint({0.5f, 0.5f});
    sceneNode->setPosition(config.getDesignCenter());
    sceneNode->setContentSize(config.getDesignResolutionSize());
    tessel::Node* root = tessel::Node::create();
    root->addChild(sceneNode);
    parent->addChild(root);
}

// Only the lists are emptied. The scene node, its children and the registered creators stay.
void GameObjectManager::clear() {
    sourceObjects.clear();
    objects.clear();
    activeObjects.clear();
    collidableObjects.clear();
}

BaseObject* GameObjectManager::createGameObjectByAIID(int aiID) const {
    const Creator& creator = orEmpty(findIn(creators, aiID));
    // An AI id without a creator gives null, which the callers pass on.
    return creator ? creator() : nullptr;
}

BaseObject* GameObjectManager::createFromScene(int actorID, const std::function<void(BaseObject&)>& adjust) const {
    const SceneDataManager& scene = SceneDataManager::getInstance();
    if (actorID < 0 || actorID >= scene.getObjectCount()) {
        return nullptr;
    }
    const int classID = scene.getObjectBaseInfo(actorID, BaseObject::CLASS_KEY);
    BaseObject* object = createGameObjectByAIID(scene.getObjectClassAIID(classID));
    if (object) {
        object->initWithActorID(actorID);
        // The order matters: `adjust` runs after the actor's data is loaded, so its values are not
        // overwritten by that, and before `initAfterCreate`, which can then use them.
        adjust(*object);
        object->initAfterCreate();
    }
    return object;
}

BaseObject* GameObjectManager::createGameObjectByActorID(int actorID) const {
    return createFromScene(actorID, [](BaseObject&) {});
}

BaseObject* GameObjectManager::createGameObjectByActorID(int actorID, int dataType, int parameter) const {
    return createFromScene(actorID, [&](BaseObject& object) {
        object.getPlacement().dataType = dataType;
        object.getPlacement().parameter = parameter;
    });
}

BaseObject* GameObjectManager::cloneGameObjectByActorID(int actorID, int copyNumber) const {
    return createFromScene(actorID, [&](BaseObject& object) { object.setCopyNumber(copyNumber); });
}

void GameObjectManager::createAndAddAllSceneGameObejctToSceneNode() {
    for (int actorID = 0; actorID < SceneDataManager::getInstance().getObjectCount(); ++actorID) {
        // An actor whose class has no creator comes back as null and is skipped by the add.
        addGameObjectToScene(createGameObjectByActorID(actorID));
    }
}

void GameObjectManager::addGameObjectToScene(BaseObject* object) {
    if (!object) {
        return;
    }
    if (sceneNode) {
        sceneNode->addChild(object);
    }
    addOnce(objects, object);
    // A copy shares the actor id of its source, so only an object with a negative copy number is
    // indexed. A later one with the same id replaces the earlier.
    if (object->getActorID() >= 0 && object->getCopyNumber() < 0) {
        sourceObjects[object->getActorID()] = object;
    }
}

void GameObjectManager::removeGameObject(BaseObject* object) {
    // Only an object without an actor id is detached here, and it is hidden first because the
    // detaching comes later. One with an actor id stays in the node tree and just leaves the lists
    // below.
    if (object && object->getActorID() < 0) {
        object->setVisible(false);
        Tools::removeFromParentLater(object);
    }
    // Erasing may drop the last reference while a caller up the stack still uses the object.
    tessel::keepUntilFrameEnd(object);
    std::erase(objects, object);
    std::erase(activeObjects, object);
}

BaseObject* GameObjectManager::getSrcObjectByActorID(int actorID) const {
    return orEmpty(findIn(sourceObjects, actorID));
}

void GameObjectManager::registerActivedGameObject(BaseObject* object) {
    addOnce(activeObjects, object);
}

void GameObjectManager::unRegisterActivedGameObject(BaseObject* object) {
    tessel::keepUntilFrameEnd(object);
    // The erase must come first: it finds nothing for null or for an object already unregistered,
    // so the object is not touched and the removal is not started twice.
    if (std::erase(activeObjects, object) > 0 && object->getActorID() > 0 && object->getCopyNumber() > 0) {
        using namespace tessel::actions;
        std::erase(objects, object);
        object->setVisible(false);
        // The copy is hidden at once but stays in the tree for one second, since the action that
        // removes it runs on the copy itself.
        object->runAction(sequence({delay(COPY_LINGER_SECONDS), removeSelf()}));
    }
}

void GameObjectManager::registerCollidableGameObject(BaseObject* object) {
    addOnce(collidableObjects, object);
}

} // namespace cc
