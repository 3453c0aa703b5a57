/*
 * Sums the level limits of the unlocked wingmen, leaving out the special one, and raises the sum
 * to the power 1.3, times 100.
 */
#include "data/WingmanPower.h"

#include "data/GameRules.h"
#include "data/WingmanManager.h"
#include "data/util/Arithmetic.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double WINGMAN_POWER = 100;
constexpr double WINGMAN_POWER_EXPONENT = 1.3;

double levelSum() {
    const WingmanManager& wingmen = WingmanManager::getInstance();
    double levels = 0;
    for (int wingman = 0; wingman < WINGMAN_COUNT; ++wingman) {
        if (wingman != qor::SPECIAL_WINGMAN && wingmen.wingmanUnlocked.test(wingman))
            levels += wingmen.wingmanLevelLimit[wingman];
    }
    return levels;
}

double weightOf(double levels) {
    // A negative base with a fractional exponent would give NaN; `lastWingmanPowerGain` passes -1
    // when the sum is 0.
    return std::pow(std::max(levels, 0.0), WINGMAN_POWER_EXPONENT);
}

} // namespace

double wingmanPower() {
    return WINGMAN_POWER * weightOf(levelSum());
}

int lastWingmanPowerGain() {
    const double levels = levelSum();
    // For a sum of 2 this is (2.462 - 1) * 100, cut to 146.
    return qor::truncateToInt((weightOf(levels) - weightOf(levels - 1)) * WINGMAN_POWER);
}
