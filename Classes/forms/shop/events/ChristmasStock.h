#pragma once

#include <functional>
#include <vector>

namespace qor {

/// What the Christmas shop's draw knows of a row of its table.
struct StockRow {
    int propType = 0;
    int rate = 0; ///< Percent.
};

constexpr int CHRISTMAS_SHOP_SLOTS = 5;

/// Draws up to five rows of different prop types, in a random order. An entry for which the rates leave no new row is
/// left out. The very first stock always holds debris.
std::vector<int> drawChristmasStock(const std::function<StockRow(int row)>& rowAt, bool firstEver);

} // namespace qor
