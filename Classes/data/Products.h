#pragma once

#include "data/GameRules.h"

#include <array>
#include <optional>

/// The store's ids of the products, 1 to 37. What each grants is the payment handler's table.
namespace qor::Product {

constexpr int TRAVELING_PACK = 1;
constexpr int PROP_PACK = 2;
constexpr int PLANE_PACK = 3;
constexpr int ACE_PACK = 4;
constexpr int BOX_PACK = 5;
constexpr int TREASURE_PACK = 6;

// Coins and jewels, as the shop's coin page sells them.
constexpr int COINS_100K = 7;
constexpr int JEWELS_200 = 8;
constexpr int COINS_40K = 9;
constexpr int JEWELS_80 = 10;
constexpr int COINS_10K = 11;
constexpr int JEWELS_20 = 12;
constexpr int COINS_5K = 13;
constexpr int JEWELS_10 = 14;
constexpr int COINS_AND_JEWELS = 27;

/// No longer sold, but the store still finds it for its owners: it unlocks the last plane on sale.
constexpr int OLD_LAST_PLANE = 20;
constexpr int REMOVE_ADS = 23;
/// No longer sold, but the store still finds it for its owners.
constexpr int OLD_REMOVE_ADS = 26;
constexpr int FOREVER_VIP = 28;

// The three Halloween gifts.
constexpr int HALLOWEEN_SMALL = 29;
constexpr int HALLOWEEN_MEDIUM = 30;
constexpr int HALLOWEEN_LARGE = 31;

constexpr int ATHENA_PACK = 32;
constexpr int CHRISTMAS_COINS = 33;
/// Marks `FESTIVAL_PLANE` as reminded; the Christmas gift's own result unlocks it.
constexpr int CHRISTMAS_PLANE = 34;
constexpr int SUPPLY_PACK = 35;
constexpr int LEGEND_PACK = 36;
constexpr int VALUE_PACK = 37;

/// The planes that the plane pack unlocks, and those of the ace pack.
inline constexpr std::array PLANE_PACK_PLANES{3, 5};
inline constexpr std::array ACE_PACK_PLANES{7, 8};

constexpr bool removesAds(int product) {
    return product == REMOVE_ADS || product == OLD_REMOVE_ADS || product == FOREVER_VIP;
}

/// A plane that the store sells by itself.
struct PlaneOffer {
    int plane;
    int product;
    /// Whether its trial offer shows the sale tag.
    bool discounted = true;
};

/// From `FIRST_LOCKED_PLANE` on, one for each plane.
constexpr std::array PLANE_OFFERS{
    PlaneOffer{3, 15}, PlaneOffer{4, 16}, PlaneOffer{5, 17},
    PlaneOffer{6, 18}, PlaneOffer{7, 19}, PlaneOffer{8, 24, false},
};

/// The offer of a plane, when the store sells it by itself.
constexpr std::optional<PlaneOffer> offerOfPlane(int plane) {
    const auto index = static_cast<std::size_t>(plane - FIRST_LOCKED_PLANE);
    return plane >= FIRST_LOCKED_PLANE && index < PLANE_OFFERS.size() ? std::optional(PLANE_OFFERS[index])
                                                                      : std::nullopt;
}

/// The plane that a product unlocks by itself, also one no longer sold.
constexpr std::optional<int> planeOfProduct(int product) {
    if (product == OLD_LAST_PLANE)
        return PLANE_OFFERS.back().plane;
    for (const PlaneOffer& offer : PLANE_OFFERS) {
        if (offer.product == product)
            return offer.plane;
    }
    return std::nullopt;
}

} // namespace qor::Product
