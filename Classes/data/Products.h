#pragma once

#include "data/GameRules.h"
#include "data/Goods.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

/// The store's products, 1 to 37: one row of `CATALOGUE` each says what the product is called, what it costs, whether
/// the store keeps it for its owner, and what it grants. The price texts, the payment handler and the host read it.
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

// One plane each, as the plane forms and the trial offer sell them.
constexpr int PLANE_3 = 15;
constexpr int PLANE_4 = 16;
constexpr int PLANE_5 = 17;
constexpr int PLANE_6 = 18;
constexpr int PLANE_7 = 19;
constexpr int PLANE_8 = 24;
/// No longer sold, but the store still finds it for its owners.
constexpr int OLD_PLANE_8 = 20;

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
/// Sells `FESTIVAL_PLANE` in the Christmas gift; its row below says how it reaches the player.
constexpr int CHRISTMAS_PLANE = 34;
constexpr int SUPPLY_PACK = 35;
constexpr int LEGEND_PACK = 36;
constexpr int VALUE_PACK = 37;

/// How a paid product reaches the player, and whom it tells.
enum class Delivery {
    /// Grants nothing and tells no one.
    Nothing,
    /// Grants the goods, then tells the open purchase form.
    Goods,
    /// Grants its one plane, then tells the plane forms.
    Plane,
    /// Marks its one plane as reminded and unlocks it when locked, then tells the open purchase form.
    PlaneReminder,
    /// Removes ads by the steps of its own product.
    RemoveAds,
};

/// The most goods that one product grants.
constexpr std::size_t MOST_GOODS = 9;
/// In the order they are granted; the unused places are nothing.
using GoodsList = std::array<Goods, MOST_GOODS>;

/// One product of the store.
struct Row {
    int id = 0;
    std::string_view name;
    int priceInYuan = 0;
    /// The store keeps it for its owner and reports it again at every start; any other product is granted once.
    bool lasting = false;
    Delivery delivery = Delivery::Nothing;
    GoodsList goods{};
};

namespace catalogue {

constexpr auto coins = Goods::coins;
constexpr auto jewels = Goods::jewels;
constexpr auto prop = Goods::prop;
constexpr auto ship = Goods::ship;
constexpr auto plane = Goods::plane;
constexpr auto debris = Goods::debris;
constexpr auto normalBoxes = Goods::normalBoxes;
constexpr auto epicBoxes = Goods::epicBoxes;

constexpr GoodsList TEN_OF_FOUR_PROPS{prop(PropKind::FIRE, 10), prop(PropKind::MAX_FIRE, 10), prop(PropKind::BOMB, 10),
                                      prop(PropKind::SHIELD, 10)};
constexpr GoodsList DEBRIS_AND_BOXES{debris(5), normalBoxes(20), epicBoxes(10)};

constexpr Row goods(int id, std::string_view name, int priceInYuan, GoodsList list) {
    return {.id = id, .name = name, .priceInYuan = priceInYuan, .delivery = Delivery::Goods, .goods = list};
}

constexpr Row planeOnly(int id, std::string_view name, int priceInYuan, int planeId) {
    return {.id = id,
            .name = name,
            .priceInYuan = priceInYuan,
            .lasting = true,
            .delivery = Delivery::Plane,
            .goods = {plane(planeId)}};
}

constexpr Row adRemoval(int id, std::string_view name, int priceInYuan) {
    return {.id = id, .name = name, .priceInYuan = priceInYuan, .lasting = true, .delivery = Delivery::RemoveAds};
}

/// An id that no product has.
constexpr Row unused(int id) {
    return {.id = id, .name = "unused"};
}

/// By id, from 1.
inline constexpr std::array ROWS{
    goods(TRAVELING_PACK, "traveling pack", 1, {coins(20'000), prop(PropKind::LIFE, 5)}),
    goods(PROP_PACK, "prop pack", 6, TEN_OF_FOUR_PROPS),
    goods(PLANE_PACK, "plane pack", 12,
          {plane(3), plane(5), ship(1, 1), ship(2, 1), ship(3, 1), ship(5, 1), coins(100'000)}),
    goods(ACE_PACK, "ace pack", 18,
          {plane(7), plane(8), ship(1, 5), ship(7, 5), ship(8, 5), prop(PropKind::MAX_FIRE, 5)}),
    goods(BOX_PACK, "box pack", 30, DEBRIS_AND_BOXES),
    goods(TREASURE_PACK, "treasure pack", 30, {coins(200'000), prop(PropKind::LIFE, 50), jewels(400)}),
    goods(COINS_100K, "100,000 coins", 20, {coins(100'000)}),
    goods(JEWELS_200, "200 jewels", 15, {jewels(200)}),
    goods(COINS_40K, "40,000 coins", 9, {coins(40'000)}),
    goods(JEWELS_80, "80 jewels", 9, {jewels(80)}),
    goods(COINS_10K, "10,000 coins", 2, {coins(10'000)}),
    goods(JEWELS_20, "20 jewels", 2, {jewels(20)}),
    goods(COINS_5K, "5,000 coins", 1, {coins(5'000)}),
    goods(JEWELS_10, "10 jewels", 1, {jewels(10)}),
    planeOnly(PLANE_3, "plane 3", 6, 3),
    planeOnly(PLANE_4, "plane 4", 9, 4),
    planeOnly(PLANE_5, "plane 5", 12, 5),
    planeOnly(PLANE_6, "plane 6", 16, ATHENA_PLANE),
    planeOnly(PLANE_7, "plane 7", 20, 7),
    planeOnly(OLD_PLANE_8, "plane 8, as once sold", 0, 8),
    unused(21),
    unused(22),
    adRemoval(REMOVE_ADS, "remove ads", 0),
    planeOnly(PLANE_8, "plane 8", 25, 8),
    unused(25),
    adRemoval(OLD_REMOVE_ADS, "remove ads, as once sold", 0),
    goods(COINS_AND_JEWELS, "100,000 coins and 200 jewels", 30, {coins(100'000), jewels(200)}),
    adRemoval(FOREVER_VIP, "forever VIP", 30),
    goods(HALLOWEEN_SMALL, "small Halloween gift", 0, {coins(25'000), prop(PropKind::LIFE, 10)}),
    goods(HALLOWEEN_MEDIUM, "medium Halloween gift", 0,
          {coins(40'000), prop(PropKind::FIRE, 10), prop(PropKind::BOMB, 10), prop(PropKind::MAX_FIRE, 10),
           prop(PropKind::SHIELD, 10)}),
    goods(HALLOWEEN_LARGE, "large Halloween gift", 0, {coins(300'000), jewels(500)}),
    Row{.id = ATHENA_PACK,
        .name = "Athena pack",
        .priceInYuan = 6,
        .lasting = true,
        .delivery = Delivery::Goods,
        .goods = {plane(ATHENA_PLANE)}},
    goods(CHRISTMAS_COINS, "Christmas coins", 40, {coins(500'000)}),
    Row{.id = CHRISTMAS_PLANE,
        .name = "Christmas plane",
        .priceInYuan = 30,
        .lasting = true,
        .delivery = Delivery::PlaneReminder,
        .goods = {plane(FESTIVAL_PLANE)}},
    goods(SUPPLY_PACK, "supply pack", 6, TEN_OF_FOUR_PROPS),
    goods(LEGEND_PACK, "legend pack", 18, DEBRIS_AND_BOXES),
    goods(VALUE_PACK, "value pack", 12,
          {coins(50'000), jewels(50), prop(PropKind::FIRE, 5), prop(PropKind::MAX_FIRE, 5), prop(PropKind::LIFE, 5),
           prop(PropKind::BOMB, 5), prop(PropKind::SHIELD, 5), normalBoxes(1), epicBoxes(1)}),
};

} // namespace catalogue

inline constexpr const auto& CATALOGUE = catalogue::ROWS;

// Checked by index: a sanitizing compiler can't compare the addresses of constants at compile time.
static_assert(
    [] {
        for (std::size_t i = 0; i < CATALOGUE.size(); ++i)
            if (CATALOGUE[i].id != static_cast<int>(i) + 1)
                return false;
        return true;
    }(),
    "the catalogue goes by id, from 1, with no gap");

/// Whether the store ever had a product of this id.
constexpr bool isInCatalogue(int product) {
    return product >= 1 && static_cast<std::size_t>(product - 1) < CATALOGUE.size();
}

/// The product's row; null for an id that the store never had.
constexpr const Row* find(int product) {
    return isInCatalogue(product) ? &CATALOGUE[static_cast<std::size_t>(product - 1)] : nullptr;
}

constexpr bool removesAds(int product) {
    return isInCatalogue(product) && find(product)->delivery == Delivery::RemoveAds;
}

/// The plane that a product unlocks by itself, also one no longer sold.
constexpr std::optional<int> planeOfProduct(int product) {
    if (!isInCatalogue(product) || find(product)->delivery != Delivery::Plane)
        return std::nullopt;
    return find(product)->goods.front().id;
}

/// The planes that a product unlocks among its goods, as many as it has.
template <std::size_t COUNT>
constexpr std::array<int, COUNT> planesOf(int product) {
    std::array<int, COUNT> planes{};
    auto next = planes.begin();
    for (const Goods& each : find(product)->goods) {
        if (each.kind == Goods::Kind::Plane)
            *next++ = each.id;
    }
    return planes;
}

/// The planes that the plane pack unlocks, and those of the ace pack.
inline constexpr auto PLANE_PACK_PLANES = planesOf<2>(PLANE_PACK);
inline constexpr auto ACE_PACK_PLANES = planesOf<2>(ACE_PACK);

/// A plane that the store sells by itself.
struct PlaneOffer {
    int plane;
    int product;
    /// Whether its trial offer shows the sale tag.
    bool discounted = true;
};

/// From `FIRST_LOCKED_PLANE` on, one for each plane; the plane is the one that its product unlocks.
constexpr std::array PLANE_OFFERS{
    PlaneOffer{*planeOfProduct(PLANE_3), PLANE_3}, PlaneOffer{*planeOfProduct(PLANE_4), PLANE_4},
    PlaneOffer{*planeOfProduct(PLANE_5), PLANE_5}, PlaneOffer{*planeOfProduct(PLANE_6), PLANE_6},
    PlaneOffer{*planeOfProduct(PLANE_7), PLANE_7}, PlaneOffer{*planeOfProduct(PLANE_8), PLANE_8, false},
};

static_assert(
    [] {
        for (std::size_t i = 0; i < PLANE_OFFERS.size(); ++i)
            if (PLANE_OFFERS[i].plane != FIRST_LOCKED_PLANE + static_cast<int>(i))
                return false;
        return true;
    }(),
    "the plane offers go by plane, from the first locked one");

/// The offer of a plane, when the store sells it by itself.
constexpr std::optional<PlaneOffer> offerOfPlane(int plane) {
    const auto index = static_cast<std::size_t>(plane - FIRST_LOCKED_PLANE);
    return plane >= FIRST_LOCKED_PLANE && index < PLANE_OFFERS.size() ? std::optional(PLANE_OFFERS[index])
                                                                      : std::nullopt;
}

} // namespace qor::Product
