#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "tessel/scene/Node.h"

#include <map>
#include <vector>

namespace qor {

class Lair;
class ScenesM;

/// Scrolls the loaded strip of level objects past the screen. Spawners make their enemy as they reach the top edge;
/// a gate holds the scroll until the enemies linked to it are gone, and then starts the next wave.
class Scene : public cc::CreateSimpleT<Scene, tessel::Node> {
public:
    explicit Scene(const ScenesM* model);
    ~Scene() override;

    bool init() override;
    void update(float seconds) override;

    /// Takes the scene off the battle for good. It may be in the middle of its own step, so it lives to the frame's
    /// end.
    void retire();

    /// A linked enemy died or left the screen.
    void onEnemyDie(int object);
    void onLinkedEnemyAllDie();

    /// Activation goes on with the first object at or below this height.
    void setEnemyActiveBeginY(int y);
    /// Brings every object back to life, for a wave that is played again.
    void resetActiveInfo();

    void stopSpeed();
    void resumeSpeed();
    /// Units per frame.
    void setScrollStep(float step) { scrollStep = step; }

    void pauseLair();
    void resumeLair();
    void removeLair(Lair* lair);

    static int getHeight();
    tessel::Node* getObject(int object) const;
    tessel::Vec2 getObjectPosition(int object) const;
    /// In world space.
    tessel::Rect getObjectActiveBox(int object) const;
    bool isScriptObject(int object) const;
    bool isObjectDoLogic(int object) const;
    bool isBoss(int object) const;
    bool isLair(int object) const;

private:
    /// False when the gate opened at once, which ends the step.
    bool arriveAtGate(int gate);
    void spawn(int object);

    const ScenesM* model;
    bool retired = false;
    bool waitingAtGate = false;
    float scrollStep = 1.5f;
    int currentGate = -1;
    std::vector<int> linkedAlive;
    std::vector<int> gateGroup;
    std::map<int, std::vector<int>> spawnersByLink;
    size_t nextActivation = 0;
    /// Largest first.
    std::vector<int> activationHeights;
    std::map<int, std::vector<int>> objectsByHeight;
    std::vector<tessel::Ref<Lair>> lairs;
};

} // namespace qor
