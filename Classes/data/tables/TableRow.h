#pragma once

#include "qorCore/component/animation/AnimationID.h"

#include <string>
#include <vector>

namespace qor {

/// The values that a number of a table may take, both ends included, and what one outside them reads as.
struct TableRange {
    int least;
    int most;
    int miss = 0;

    bool holds(int value) const { return value >= least && value <= most; }
};

/// The top of prices, costs, counts and rewards: far beyond any price or reward of a pack, and low enough that one
/// doubled, or raised by a difficulty, is still an int.
inline constexpr int MOST_AMOUNT = 100'000'000;
/// Counts and rewards. A minus sign would turn a gift into a payment; one outside gives nothing.
inline constexpr TableRange AMOUNT{0, MOST_AMOUNT};
/// Prices, costs and goals. A minus sign would turn a payment into a gift, and reading one outside as 0 would give the
/// goods or the goal's reward away, so it reads as the top: out of reach.
inline constexpr TableRange COST{0, MOST_AMOUNT, MOST_AMOUNT};
inline constexpr TableRange PERCENT{0, 100};
/// A place in another list of the pack, such as the emitter group of a plane's first level; the pack counts its lists
/// in 16 bits.
inline constexpr TableRange POSITION{0, 65'535};

/// One row of the table store, with the cell conventions that all game tables share.
/// A cell that is missing or of another kind reads as 0, empty or no image; a number outside the range that its reader
/// gives reads as that range's miss value, with one log line that names the cell.
class TableRow {
public:
    TableRow(int tableType, int row) : tableType(tableType), row(row) {}

    int integer(int column) const;
    int integer(int column, TableRange range) const;
    const std::string& text(int column) const;
    /// A pair of actor class and action.
    cc::AnimationID image(int column) const;
    /// The second value of a pair.
    int second(int column) const;
    /// A text of numbers between slashes; the empty text gives one 0.
    std::vector<int> list(int column) const;
    std::vector<int> list(int column, TableRange range) const;
    /// A text that holds a decimal number.
    float decimal(int column) const;

    /// Numbers read from the cell outside the range become its miss value, with one line for the cell.
    void keepWithin(std::vector<int>& numbers, int column, TableRange range) const;

    static int countRows(int tableType);
    static std::vector<int> parseList(const std::string& text);

private:
    void refuse(int column, int value, TableRange range) const;

    int tableType;
    int row;
};

} // namespace qor
