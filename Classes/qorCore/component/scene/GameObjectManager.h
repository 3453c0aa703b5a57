#pragma once

#include "qorCore/component/base/SingletonT.h"
#include "qorCore/component/scene/BaseObject.h"

#include <functional>
#include <map>
#include <vector>

namespace cc {

/// Makes the objects placed in a scene file, by the AI id of their class, and keeps track of them.
/// Until `init` there is no scene node.
class GameObjectManager : public SingletonT<GameObjectManager> {
public:
    using Creator = std::function<BaseObject*()>;
    /// In order of adding, each object at most once.
    using ObjectSet = std::vector<tessel::Ref<BaseObject>>;

    void init(tessel::Node* parent);
    /// The parent of the objects, or null.
    tessel::Node* getSceneNode() const { return sceneNode; }
    /// Forgets all objects; they stay in the scene.
    void clear();

    void registerGameObjectCreator(int aiID, Creator creator) { creators[aiID] = std::move(creator); }
    /// Each gives null when no creator is registered for the class, or the actor id is negative.
    BaseObject* createGameObjectByAIID(int aiID) const;
    BaseObject* createGameObjectByActorID(int actorID) const;
    /// With these two in place of the scene file's values.
    BaseObject* createGameObjectByActorID(int actorID, int dataType, int parameter) const;
    BaseObject* cloneGameObjectByActorID(int actorID, int copyNumber) const;
    void createAndAddAllSceneGameObejctToSceneNode();

    void addGameObjectToScene(BaseObject* object);
    /// An object that the scene file did not place also leaves the scene.
    void removeGameObject(BaseObject* object);
    /// The object that the scene file placed, not a copy of it; null when it was not added.
    BaseObject* getSrcObjectByActorID(int actorID) const;

    void registerActivedGameObject(BaseObject* object);
    /// A copy is also dropped, and leaves the scene a second later.
    void unRegisterActivedGameObject(BaseObject* object);
    void registerCollidableGameObject(BaseObject* object);
    void unRegisterCollidableGameObject(BaseObject* object) { std::erase(collidableObjects, object); }

    const ObjectSet& getGameObjects() const { return objects; }
    const ObjectSet& getActivedGameObjects() const { return activeObjects; }
    const ObjectSet& getCollidableGameObjects() const { return collidableObjects; }

private:
    BaseObject* createFromScene(int actorID, const std::function<void(BaseObject&)>& adjust) const;

    tessel::Ref<tessel::Node> sceneNode;
    std::map<int, Creator> creators;
    std::map<int, tessel::Ref<BaseObject>> sourceObjects;
    ObjectSet objects;
    ObjectSet activeObjects;
    ObjectSet collidableObjects;
};

} // namespace cc
