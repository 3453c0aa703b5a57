#pragma once

#include "forms/common/Goods.h"

#include <array>
#include <optional>
#include <string>

namespace qor {

struct PvpShop;

/// What the PvP shop has on its six shelves: two props, three wingmen and titan debris. One prop costs half, and one of
/// the other goods 80 percent.
class PvpShopStock {
public:
    static constexpr int SLOT_COUNT = 6;
    enum class Discount { None, Half, Fifth };

    static PvpShopStock draw();
    /// None for a text of too few numbers.
    static std::optional<PvpShopStock> fromText(const std::string& text);
    std::string toText() const;

    /// Null when the shop table lacks the slot's row; such a slot is not for sale.
    const PvpShop* row(int slot) const;
    Discount discount(int slot) const;
    int price(int slot) const;
    Goods goods(int slot) const;

private:
    /// The table row of each slot, then the slots of the two discounts.
    std::array<int, SLOT_COUNT + 2> numbers{};
};

} // namespace qor
