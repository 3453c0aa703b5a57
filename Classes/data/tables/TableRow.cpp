/*
 * Turns one cell of the table store into the number, text, image or list that a game table wants.
 * Each getter looks its cell up anew by table, row and column; the row object itself holds no
 * values. A getter that takes a range first reads the plain value and then checks it, and what
 * lies outside goes through `refuse`, which does the logging.
 */
#include "data/tables/TableRow.h"

#include "qorCore/component/editorData/EditorDataManager.h"
#include "qorCore/component/tools/Tools.h"
#include "tessel/base/Log.h"

#include <algorithm>

namespace qor {

namespace {

const cc::EditorDataManager& tableStore() {
    return cc::EditorDataManager::getInstance();
}

} // namespace

int TableRow::countRows(int tableType) {
    return tableStore().getDataCountByType(tableType);
}

int TableRow::integer(int column) const {
    return tableStore().getValue<int>(tableType, row, column);
}

// With COST, a cell of -5 is logged and reads as 100000000, while 0 and 100000000 themselves pass
// unchanged.
int TableRow::integer(int column, TableRange range) const {
    const int value = integer(column);
    if (range.holds(value))
        return value;
    refuse(column, value, range);
    return range.miss;
}

const std::string& TableRow::text(int column) const {
    return tableStore().getString(tableType, row, column);
}

cc::AnimationID TableRow::image(int column) const {
    const std::vector<int>& pair = tableStore().getVector(tableType, row, column);
    // The size is tested before the elements are touched, so a list of one or three numbers gives
    // the default image, not a half-filled one.
    return pair.size() == 2 ? cc::AnimationID{.fileID = pair[0], .actionID = pair[1]} : cc::AnimationID{};
}

int TableRow::second(int column) const {
    const std::vector<int>& pair = tableStore().getVector(tableType, row, column);
    return pair.size() == 2 ? pair[1] : 0;
}

std::vector<int> TableRow::list(int column) const {
    return parseList(text(column));
}

std::vector<int> TableRow::list(int column, TableRange range) const {
    std::vector<int> numbers = list(column);
    keepWithin(numbers, column, range);
    return numbers;
}

void TableRow::keepWithin(std::vector<int>& numbers, int column, TableRange range) const {
    const auto outside = [range](int value) { return !range.holds(value); };
    // The log names just the first bad number, though all of them are replaced: 50/120/-3 within
    // PERCENT logs 120 and becomes 50/0/0.
    if (const auto first = std::ranges::find_if(numbers, outside); first != numbers.end()) {
        refuse(column, *first, range);
        std::ranges::replace_if(numbers, outside, range.miss);
    }
}

void TableRow::refuse(int column, int value, TableRange range) const {
    tessel::log("Table %d, row %d, column %d: %d is outside %d to %d, and reads as %d", tableType, row, column, value,
                range.least, range.most, range.miss);
}

std::vector<int> TableRow::parseList(const std::string& text) {
    std::vector<int> numbers;
    for (const std::string& piece : cc::Tools::split(text, "/")) {
        numbers.push_back(cc::Tools::toInt(piece));
    }
    return numbers;
}

float TableRow::decimal(int column) const {
    return cc::Tools::toFloat(text(column));
}

} // namespace qor
