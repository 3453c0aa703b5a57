/*
 * Lists plane ids by whether GameData marks them unlocked, scanning from 0 upwards so that both
 * lists come out in rising order.
 */
#include "battle/player/PlayerM.h"

#include "data/GameData.h"

static std::vector<int> findPlanes(bool unlocked) {
    std::vector<int> planes;
    for (int plane = 0; plane < PLANE_COUNT; ++plane) {
        if (GameData::getInstance().planeUnlocked.test(plane) == unlocked)
            planes.push_back(plane);
    }
    return planes;
}

std::vector<int> PlayerM::getUnLockPlane() {
    return findPlanes(true);
}

std::vector<int> PlayerM::getLockPlane() {
    return findPlanes(false);
}
