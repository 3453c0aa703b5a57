#pragma once

#include "battle/enemies/GameObject.h"

namespace qor {

/// A spawner of monsters, which carry its object id. It cannot be hit, sends out a number of waves and then removes
/// itself. Pausing the node pauses the spawning.
class Lair : public GameObject {
public:
    static Lair* create(const BulletEmitterGroupM* model, int objectID);

    void update(float seconds) override;
    void onEnter() override;

private:
    using GameObject::GameObject;

    void startWave();
    void spawnOne();
    void placeMonster();
    void leave();

    int wavesSpawned = 0;
    int spawnedInWave = 0;
};

} // namespace qor
