#pragma once

/// The store's ids of the products that are more than an amount of coins or jewels.
namespace qor::Product {

constexpr int TRAVELING_PACK = 1;
constexpr int PROP_PACK = 2;
constexpr int PLANE_PACK = 3;
constexpr int ACE_PACK = 4;
constexpr int BOX_PACK = 5;
constexpr int TREASURE_PACK = 6;
constexpr int REMOVE_ADS = 23;
/// No longer sold, but the store still finds it for its owners.
constexpr int OLD_REMOVE_ADS = 26;
constexpr int FOREVER_VIP = 28;
constexpr int ATHENA_PACK = 32;
constexpr int CHRISTMAS_COINS = 33;
constexpr int CHRISTMAS_PLANE = 34;
constexpr int SUPPLY_PACK = 35;
constexpr int LEGEND_PACK = 36;
constexpr int VALUE_PACK = 37;

constexpr bool removesAds(int product) {
    return product == REMOVE_ADS || product == OLD_REMOVE_ADS || product == FOREVER_VIP;
}

} // namespace qor::Product

namespace qor {

/// The plane that `Product::CHRISTMAS_PLANE` unlocks.
constexpr int CHRISTMAS_PLANE_ID = 12;

} // namespace qor
