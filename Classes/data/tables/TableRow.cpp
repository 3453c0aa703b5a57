#include "data/tables/TableRow.h"

#include "qorCore/component/editorData/EditorDataManager.h"
#include "qorCore/component/tools/Tools.h"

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

const std::string& TableRow::text(int column) const {
    return tableStore().getString(tableType, row, column);
}

cc::AnimationID TableRow::image(int column) const {
    const std::vector<int>& pair = tableStore().getVector(tableType, row, column);
    return pair.size() == 2 ? cc::AnimationID{.fileID = pair[0], .actionID = pair[1]} : cc::AnimationID{};
}

int TableRow::second(int column) const {
    const std::vector<int>& pair = tableStore().getVector(tableType, row, column);
    return pair.size() == 2 ? pair[1] : 0;
}

std::vector<int> TableRow::list(int column) const {
    return parseList(text(column));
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
