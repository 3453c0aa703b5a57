// What the player's upgrades add up to.

#include "data/GameData.h"
#include "data/GameRules.h"

#include "data/ECOManager.h"
#include "data/PVEDataManager.h"
#include "data/WingmanPower.h"
#include "data/tables/RDAirIDData.h"
#include "data/tables/RunDataManager.h"
#include "data/util/Arithmetic.h"

#include <algorithm>
#include <cmath>

namespace {

/// Takes off most of what the three starting planes are worth.
constexpr double POWER_BASELINE = 19500;

// A share of the base attack, added once per level and not compounded: level 10 gives 1.6 times
// the base.
constexpr double ATTACK_PER_POWER_LEVEL = 0.06;

/// In double, so that no stored level can overflow it.
double worth(int power, int steps) {
    // The cast applies to power before the multiplication. Casting the finished product instead
    // would come too late, as the int multiplication could already have overflowed.
    return static_cast<double>(power) * steps;
}

// The step is the level the plane has now. At lastStep there is nothing more to buy, and a step
// without an entry in costs gives a null pointer, so both count as not payable. The null test has
// to come before the cost is read.
bool canPayStep(const std::vector<qor::UpgradeCost>& costs, int step, int lastStep) {
    const qor::UpgradeCost* cost = qor::RDAirIDData::findStep(costs, step);
    return step != lastStep && cost && ECOManager::getInstance().canAfford(cost->kind, cost->amount);
}

} // namespace

// Adds up the unlocked planes and the wingmen, starting below zero by the baseline, then adds the
// tier. The first sum loses its fraction before the tier is added, which shows when it is
// negative: -100.7 with a tier worth 300 gives 200, where truncating only at the end would give
// 199.
int GameData::planeTotalPower() const {
    double planes = -POWER_BASELINE;
    for (int plane : planeUnlocked.indices()) {
        planes += qor::POWER_PER_PLANE + worth(qor::POWER_PER_LEVEL_LIMIT, planeLevelLimit[plane]) +
                  worth(qor::POWER_PER_POWER_LEVEL, planePowerLevel[plane]) +
                  worth(qor::POWER_PER_DODGE_LEVEL, planeDodgeLevel[plane]);
    }
    const int tier = PVEDataManager::getInstance().pvpRank;
    return qor::truncateToInt(std::trunc(planes + wingmanPower()) + PVEDataManager::powerOfTier(tier));
}

// The fraction is dropped, not rounded: level 3 with attack 55 is 1.18 * 55 = 64.9 and gives 64.
// At level 0 the attack is unchanged.
int GameData::getPowerAttack(int plane, int attack) const {
    return qor::truncateToInt((1 + ATTACK_PER_POWER_LEVEL * planePowerLevel[plane]) * attack);
}

// True as soon as one unlocked plane has a next power step or a next limit step that the player
// can pay for. Locked planes are not looked at.
bool GameData::isCanShowPoint() const {
    const auto& planes = qor::RunDataManager::table<qor::RDAirIDData>();
    return std::ranges::any_of(planeUnlocked.indices(), [&](int plane) {
        return canPayStep(planes.getPowerCost(plane), planePowerLevel[plane], MAX_POWER_LEVEL) ||
               canPayStep(planes.getLevelCost(plane), planeLevelLimit[plane], MAX_LEVEL_LIMIT);
    });
}
