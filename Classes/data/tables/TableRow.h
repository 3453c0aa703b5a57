#pragma once

#include "qorCore/component/animation/AnimationID.h"

#include <string>
#include <vector>

namespace qor {

/// One row of the table store, with the cell conventions that all game tables share.
/// A cell that is missing or of another kind reads as 0, empty or no image.
class TableRow {
public:
    TableRow(int tableType, int row) : tableType(tableType), row(row) {}

    int integer(int column) const;
    const std::string& text(int column) const;
    /// A pair of actor class and action.
    cc::AnimationID image(int column) const;
    /// The second value of a pair.
    int second(int column) const;
    /// A text of numbers between slashes; the empty text gives one 0.
    std::vector<int> list(int column) const;
    /// A text that holds a decimal number.
    float decimal(int column) const;

    static int countRows(int tableType);
    static std::vector<int> parseList(const std::string& text);

private:
    int tableType;
    int row;
};

} // namespace qor
