#include "data/tables/RDAirIDData.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/tools/Tools.h"

namespace qor {

namespace {

/// One column holds the currency of each step; the next holds the steps' amounts, with a backslash between steps.
/// The list ends where the currencies do, so that a step without one cannot be bought.
std::vector<UpgradeCost> readCosts(const TableRow& cells, int kindsColumn) {
    const std::vector<int> kinds = cells.list(kindsColumn);
    const std::vector<std::string> steps = cc::Tools::split(cells.text(kindsColumn + 1), "\\");
    std::vector<UpgradeCost> costs;
    for (std::size_t step = 0; step < steps.size() && step < kinds.size(); ++step) {
        std::vector<int> amounts = TableRow::parseList(steps[step]);
        cells.keepWithin(amounts, kindsColumn + 1, COST);
        for (int amount : amounts) {
            costs.push_back({static_cast<Currency>(kinds[step]), amount});
        }
    }
    return costs;
}

} // namespace

AirData AirData::read(const TableRow& cells) {
    return {cells.integer(0, POSITION), cells.text(1),       cells.integer(2, COST), cells.integer(3),
            cells.integer(4, COST),     readCosts(cells, 5), readCosts(cells, 7),    readCosts(cells, 9)};
}

const UpgradeCost* RDAirIDData::findStep(const std::vector<UpgradeCost>& costs, int step) {
    return cc::findAt(costs, step);
}

} // namespace qor
