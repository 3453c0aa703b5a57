/*
 * Takes a snapshot of the player's goods as a map from name to amount and subtracts the snapshot
 * before an action from the one after it. The amounts are read from the coin manager, the game
 * data and the wingman manager, which stay unchanged by it. Both snapshots have the same names, so
 * a test can compare the difference with a literal map and also notices goods that it did not
 * expect.
 */
#pragma once

#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/WingmanManager.h"

#include <map>
#include <string>

/// Amounts by name, such as "coins", "ship3" or "plane7".
using Holdings = std::map<std::string, int>;

/// Everything that a purchase or a gift can give.
inline Holdings currentHoldings() {
    const auto& data = GameData::getInstance();
    const auto& wingmen = WingmanManager::getInstance();
    Holdings all{
        {"coins", ECOManager::getInstance().coins},
        {"jewels", ECOManager::getInstance().jewels},
        {"fire", data.propCounts[PropKind::FIRE]},
        {"max", data.propCounts[PropKind::MAX_FIRE]},
        {"life", data.propCounts[PropKind::LIFE]},
        {"bomb", data.propCounts[PropKind::BOMB]},
        {"shield", data.propCounts[PropKind::SHIELD]},
        {"debris", data.titanDebrisCount},
        {"boxes", data.normalBoxCount},
        {"epics", data.epicBoxCount},
        {"noAds", data.adsRemoved},
        {"vip", data.foreverVip},
        {"level", data.topLevel},
        {"hangarCoins", std::stoi(wingmen.wingmanCoin)},
    };
    for (int plane = 0; plane < PLANE_COUNT; ++plane) {
        // Flags count as 0 or 1, so unlocking a plane shows up as a gain of 1.
        all["plane" + std::to_string(plane)] = data.planeUnlocked.test(plane);
        all["reminded" + std::to_string(plane)] = data.planeReminded.test(plane);
        all["ship" + std::to_string(plane)] = data.planeShipCount[plane];
    }
    for (int wingman = 0; wingman < WINGMAN_COUNT; ++wingman) {
        all["wingman" + std::to_string(wingman)] = wingmen.wingmanUnlocked.test(wingman);
        all["parts" + std::to_string(wingman)] = wingmen.wingmanLevelCount[wingman];
    }
    return all;
}

/// What the player gained or lost while `deed` ran.
template <class Deed>
Holdings gainsOf(Deed deed) {
    const Holdings before = currentHoldings();
    deed();
    Holdings gains = currentHoldings();
    for (auto& [name, amount] : gains)
        amount -= before.at(name);
    // Unchanged names are dropped, so a deed without effect gives an empty map. Spending stays in
    // as a negative amount.
    std::erase_if(gains, [](const auto& gain) { return gain.second == 0; });
    return gains;
}
