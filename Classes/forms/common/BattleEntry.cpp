/*
 * Moves props and the ship between GameData's stock and its selection marks, clearing each mark as
 * its item goes back so that a repeated returnLoadout adds nothing.
 */
#include "forms/common/BattleEntry.h"

#include "data/GameData.h"

#include <utility>

namespace qor {

void setPropLoaded(int kind, bool loaded) {
    auto& data = GameData::getInstance();
    const int taken = loaded ? 1 : -1;
    // setPropCount takes a change, not a total: loading passes -1.
    data.setPropCount(kind, -taken);
    data.setPropType(kind, loaded);
    data.setDailyNumManager(DailyTaskType::BuyProp, taken);
}

void unloadShip() {
    auto& data = GameData::getInstance();
    if (const int plane = std::exchange(data.shipPlaneId, 0))
        data.addPlaneShipCount(plane, 1);
}

void returnLoadout() {
    for (int kind = 0; kind < PropKind::COUNT; ++kind) {
        if (GameData::getInstance().getPropType(kind))
            setPropLoaded(kind, false);
    }
    unloadShip();
}

} // namespace qor
