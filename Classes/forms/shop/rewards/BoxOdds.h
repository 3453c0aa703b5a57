#pragma once

#include "forms/common/Goods.h"
#include "forms/common/WeightedPick.h"

#include <array>

namespace qor {

/// What a box can hold, numbered as the actions of the clip "boxbox" that picture it.
namespace BoxPrize {

constexpr int FIRST_PROP = 0;
constexpr int SHIP_OF_PLANE_3 = 5;
constexpr int SHIP_OF_PLANE_4 = 6;
constexpr int DEBRIS = 11;
constexpr int COINS = 12;
constexpr int JEWELS = 13;

inline constexpr std::array GOODS{
    Goods::prop(PropKind::FIRE),
    Goods::prop(PropKind::MAX_FIRE),
    Goods::prop(PropKind::LIFE),
    Goods::prop(PropKind::BOMB),
    Goods::prop(PropKind::SHIELD),
    Goods::ship(3),
    Goods::ship(4),
    Goods::ship(5),
    Goods::ship(6),
    Goods::ship(7),
    Goods::ship(8),
    Goods::debris(1),
    Goods::coins(5000),
    Goods::jewels(5),
};

} // namespace BoxPrize

/// The chances of one slot of a box: the weights of the prizes from `first` on. The slot flickers through all of them,
/// also those of weight 0.
struct BoxOdds {
    static constexpr int ROLLS = 100;

    static constexpr BoxOdds fiveKindsFrom(int first) { return {first, 5, {20, 20, 20, 20, 20}}; }
    static constexpr BoxOdds debrisOrCoins() { return {BoxPrize::DEBRIS, 3, {20, 80, 0}}; }
    static constexpr BoxOdds debrisOrJewels() { return {BoxPrize::DEBRIS, 3, {40, 0, 60}}; }

    /// A roll is 0 to 99, so the first prize gets one roll more than its weight.
    int prizeOf(int roll) const { return first + pickByWeight(weights, roll).value_or(0); }

    int first;
    int count;
    std::array<int, 5> weights;
};

} // namespace qor
