#include "forms/common/BattleEntry.h"

#include "data/GameData.h"

#include <utility>

namespace qor {

void returnLoadout() {
    auto& data = GameData::getInstance();
    for (int kind = 0; kind < PropKind::COUNT; ++kind) {
        if (data.getPropType(kind)) {
            data.setPropCount(kind, 1);
            data.setDailyNumManager(DailyTaskType::BuyProp, -1);
            data.setPropType(kind, false);
        }
    }
    if (const int ship = std::exchange(data.shipPlaneId, 0))
        data.addPlaneShipCount(ship, 1);
}

} // namespace qor
