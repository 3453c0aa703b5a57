/*
 * Fills the shop's slots one at a time with weighted draws from the goods rows, sends a draw of
 * the wingman entry on to the wingman rows, and shuffles the result.
 */
#include "forms/shop/events/ChristmasStock.h"

#include "data/util/Tools.h"
#include "forms/common/WeightedPick.h"
#include "tessel/base/Random.h"

#include <algorithm>

namespace qor {

namespace {

struct Rows {
    int first;
    int count;
};

constexpr Rows GOODS_ROWS{0, 7};
constexpr Rows WINGMAN_ROWS{7, 9};
/// Stands for one of the wingman rows.
constexpr int ANY_WINGMAN_ROW = 5;
constexpr int DEBRIS_ROW = 6;
constexpr int ROLLS = 100;

/// Rolls until it meets a row whose prop type is not in stock, or no row.
std::optional<int> drawNewRow(const std::function<StockRow(int)>& rowAt, Rows rows, const std::vector<int>& stock) {
    const auto rowOf = [&](int roll) -> std::optional<int> {
        const auto rateOf = [&](int index) { return rowAt(rows.first + index).rate; };
        const auto index = pickByWeight(rows.count, rateOf, roll + 1);
        return index ? std::optional(rows.first + *index) : std::nullopt;
    };
    // The wingman entry never counts as in stock, because it only leads on to a second draw, which
    // checks the wingman's own type.
    const auto isInStock = [&](std::optional<int> row) {
        const auto isSameType = [&](int stocked) { return rowAt(stocked).propType == rowAt(*row).propType; };
        return row && *row != ANY_WINGMAN_ROW && std::ranges::any_of(stock, isSameType);
    };
    bool canEnd = false;
    // Tries each roll once beforehand. If all of them led to stocked types, the random loop below
    // would never end, so it is then skipped.
    for (int roll = 0; roll < ROLLS && !canEnd; ++roll)
        canEnd = !isInStock(rowOf(roll));
    while (canEnd) {
        if (const auto row = rowOf(Tools::nextValue(ROLLS)); !isInStock(row))
            return row;
    }
    return std::nullopt;
}

} // namespace

std::vector<int> drawChristmasStock(const std::function<StockRow(int row)>& rowAt, bool firstEver) {
    std::vector<int> stock;
    if (firstEver)
        stock.push_back(DEBRIS_ROW);
    // Debris takes one of the five slots, so a first stock has four draws left.
    for (auto entry = stock.size(); entry < CHRISTMAS_SHOP_SLOTS; ++entry) {
        auto row = drawNewRow(rowAt, GOODS_ROWS, stock);
        if (row == ANY_WINGMAN_ROW)
            row = drawNewRow(rowAt, WINGMAN_ROWS, stock);
        if (row)
            stock.push_back(*row);
    }
    // Without the shuffle, debris would come first in each first stock.
    for (int last = static_cast<int>(stock.size()) - 1; last > 0; --last)
        std::swap(stock[last], stock[tessel::Random::integer(0, last)]);
    return stock;
}

} // namespace qor
