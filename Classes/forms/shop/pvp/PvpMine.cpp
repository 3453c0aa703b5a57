/*
 * Computes the mine's capacity, prices, yield and look from plain numbers, without any state.
 */
#include "forms/shop/pvp/PvpMine.h"

#include "data/util/Arithmetic.h"

namespace qor::PvpMine {

namespace {

constexpr int CAPACITY_PER_LEVEL = 425;
constexpr double PRICE_PER_SQUARED_LEVEL = 6;
constexpr int UPGRADES_PER_STAGE = 3;
constexpr int LAST_STAGE = 5;

} // namespace

int capacity(int level) {
    // Multiplied in 64 bits, so a huge level is clamped instead of overflowing.
    return saturate(std::int64_t{level} * CAPACITY_PER_LEVEL);
}

int upgradePrice(int level) {
    return truncateToInt((level + 1.0) * (level + 1.0) * PRICE_PER_SQUARED_LEVEL);
}

int amountAfter(int level, int seconds) {
    if (level <= 0 || seconds <= 0)
        return 0;
    // Only full intervals count: level 3 after 20 seconds gives 3 * 2 = 6 coins.
    return std::min(saturate(std::int64_t{level} * (seconds / SECONDS_PER_YIELD)), capacity(level));
}

int stage(int upgradeCount) {
    // Upgrades 1 to 3 give stage 1, 4 to 6 stage 2, and from 13 on it stays at 5.
    return upgradeCount <= 0 ? 0 : std::min((upgradeCount - 1) / UPGRADES_PER_STAGE + 1, LAST_STAGE);
}

} // namespace qor::PvpMine
