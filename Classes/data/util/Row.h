#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qor {

/// One line of a Csv.
class Row {
public:
    /// Throws a C string when the cell does not exist.
    const std::string& operator[](std::size_t column) const {
        if (column >= cells.size()) {
            throw "can't return this value (doesn't exist)";
        }
        return cells[column];
    }

    const std::vector<std::string>* header = nullptr; ///< Its table's; null after a syntax error.
    std::vector<std::string> cells;
};

} // namespace qor
