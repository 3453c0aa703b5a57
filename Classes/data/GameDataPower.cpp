// What the player's upgrades add up to.

#include "data/GameData.h"

#include "data/ECOManager.h"
#include "data/PVEDataManager.h"
#include "data/WingmanPower.h"
#include "data/tables/RDAirIDData.h"
#include "data/tables/RunDataManager.h"
#include "data/util/Arithmetic.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double POWER_PER_PLANE = 5000;
constexpr double POWER_PER_LEVEL_LIMIT = 750;
constexpr double POWER_PER_POWER_LEVEL = 300;
constexpr double POWER_PER_DODGE_LEVEL = 100;
/// Takes off most of what the three starting planes are worth.
constexpr double POWER_BASELINE = 19500;

constexpr double ATTACK_PER_POWER_LEVEL = 0.06;

bool canPayStep(const std::vector<qor::UpgradeCost>& costs, int step, int lastStep) {
    const qor::UpgradeCost* cost = qor::RDAirIDData::findStep(costs, step);
    return step != lastStep && cost && ECOManager::getInstance().canAfford(cost->kind, cost->amount);
}

} // namespace

int GameData::planeTotalPower() const {
    double planes = -POWER_BASELINE;
    for (int plane : planeUnlocked.indices()) {
        planes += POWER_PER_PLANE + POWER_PER_LEVEL_LIMIT * planeLevelLimit[plane] +
                  POWER_PER_POWER_LEVEL * planePowerLevel[plane] + POWER_PER_DODGE_LEVEL * planeDodgeLevel[plane];
    }
    const int tier = PVEDataManager::getInstance().pvpRank;
    return qor::truncateToInt(std::trunc(planes + wingmanPower()) + PVEDataManager::powerOfTier(tier));
}

int GameData::getPowerAttack(int plane, int attack) const {
    return qor::truncateToInt((1 + ATTACK_PER_POWER_LEVEL * planePowerLevel[plane]) * attack);
}

bool GameData::isCanShowPoint() const {
    const auto& planes = qor::RunDataManager::table<qor::RDAirIDData>();
    return std::ranges::any_of(planeUnlocked.indices(), [&](int plane) {
        return canPayStep(planes.getPowerCost(plane), planePowerLevel[plane], MAX_POWER_LEVEL) ||
               canPayStep(planes.getLevelCost(plane), planeLevelLimit[plane], MAX_LEVEL_LIMIT);
    });
}
