#pragma once

#include "qorCore/component/animation/AnimationID.h"

#include <string>
#include <vector>

namespace qor {

/// The values that a number of a table may take, both ends included.
struct TableRange {
    int least;
    int most;

    bool holds(int value) const { return value >= least && value <= most; }
};

/// Prices, costs, counts and rewards. A minus sign would turn a payment into a gift; the top is far beyond any price or
/// reward of a pack, and low enough that one doubled, or raised by a difficulty, is still an int.
inline constexpr TableRange AMOUNT{0, 100'000'000};
inline constexpr TableRange PERCENT{0, 100};
/// A place in another list of the pack, such as the emitter group of a plane's first level; the pack counts its lists
/// in 16 bits.
inline constexpr TableRange POSITION{0, 65'535};

/// One row of the table store, with the cell conventions that all game tables share.
/// A cell that is missing or of another kind reads as 0, empty or no image; so does a number outside the range that
/// its reader gives, with one log line that names the cell.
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

    /// Numbers read from the cell outside the range become 0, with one line for the cell.
    void keepWithin(std::vector<int>& numbers, int column, TableRange range) const;

    static int countRows(int tableType);
    static std::vector<int> parseList(const std::string& text);

private:
    void refuse(int column, int value, TableRange range) const;

    int tableType;
    int row;
};

} // namespace qor
