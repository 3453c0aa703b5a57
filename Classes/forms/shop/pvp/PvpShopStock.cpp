/*
 * Keeps the shop's whole stock as eight numbers: a table row for each of the six slots, then the
 * two slots that are discounted. draw() rolls them, toText() and fromText() carry them through a
 * string, and prices and goods are derived from them on demand.
 */
#include "forms/shop/pvp/PvpShopStock.h"

#include "data/tables/RDPvpShopData.h"
#include "data/tables/RunDataManager.h"
#include "data/util/Arithmetic.h"
#include "data/util/Tools.h"
#include "qorCore/component/base/Lookup.h"

namespace qor {

namespace {

constexpr std::array ROW_PROPS{PropKind::FIRE, PropKind::MAX_FIRE, PropKind::BOMB, PropKind::SHIELD, PropKind::LIFE};
constexpr int FIRST_WINGMAN_ROW = 5;
constexpr int FIRST_DEBRIS_ROW = 14;
constexpr int ROW_COUNT = 16;

/// So many different numbers out of `range`, from `base` on.
struct Draw {
    // The count must not exceed the range, or draw() would search forever for another different
    // number.
    int count;
    int range;
    int base;
};
// In the order of the numbers they fill; the counts must add up to 8, the size of that array. The
// last two pick slots, not rows: half price falls on slot 0 or 1, the smaller discount on one of
// slots 2 to 5.
constexpr std::array<Draw, 5> DRAWS{
    {{2, 4, 0}, {3, 8, FIRST_WINGMAN_ROW}, {1, 2, FIRST_DEBRIS_ROW}, {1, 2, 0}, {1, 4, 2}}};

/// By `Discount`.
constexpr std::array PRICE_FACTORS{1.0f, 0.5f, 0.8f};

} // namespace

PvpShopStock PvpShopStock::draw() {
    PvpShopStock stock;
    auto next = stock.numbers.begin();
    for (const Draw& each : DRAWS) {
        const auto first = next;
        while (next != first + each.count) {
            *next = Tools::nextValue(each.range, each.base);
            // A repeated number is rolled again. The search begins at this draw's first number, so
            // a discounted slot may equal a row number.
            if (std::find(first, next, *next) == next)
                ++next;
        }
    }
    return stock;
}

std::optional<PvpShopStock> PvpShopStock::fromText(const std::string& text) {
    PvpShopStock stock;
    const std::vector<std::string> pieces = Tools::componentsSeparatedByString(text, ",");
    if (pieces.size() < stock.numbers.size())
        return std::nullopt;
    // Pieces beyond the eighth are ignored.
    std::transform(pieces.begin(), pieces.begin() + std::ssize(stock.numbers), stock.numbers.begin(), Tools::toInt);
    return stock;
}

std::string PvpShopStock::toText() const {
    std::string text;
    for (int number : numbers)
        text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}

const PvpShop* PvpShopStock::row(int slot) const {
    return RunDataManager::table<RDPvpShopData>().getDataByIndex(numbers[slot]);
}

PvpShopStock::Discount PvpShopStock::discount(int slot) const {
    if (slot == numbers[SLOT_COUNT])
        return Discount::Half;
    return slot == numbers[SLOT_COUNT + 1] ? Discount::Fifth : Discount::None;
}

int PvpShopStock::price(int slot) const {
    const float factor = PRICE_FACTORS[static_cast<int>(discount(slot))];
    // Fractions are dropped: half of 25 is 12.
    return truncateToInt(factor * static_cast<float>(cc::orEmpty(row(slot)).price));
}

// Rows 0 to 4 are props, 5 to 13 wingmen and 14 and 15 debris, so row 7 is wingman 2. Any other
// number gives empty goods.
Goods PvpShopStock::goods(int slot) const {
    const int index = numbers[slot];
    if (const int* prop = cc::findAt(ROW_PROPS, index))
        return Goods::prop(*prop);
    if (index < 0 || index >= ROW_COUNT)
        return {};
    return index < FIRST_DEBRIS_ROW ? Goods::wingman(index - FIRST_WINGMAN_ROW) : Goods::debris(1);
}

} // namespace qor
