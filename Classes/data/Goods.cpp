/*
 * Turns an item kind from wheels and offers into goods, by range for ships and by table for props.
 */
#include "data/Goods.h"

#include "data/GameTypes.h"
#include "qorCore/component/base/Lookup.h"

#include <cstdint>

namespace qor {

namespace {

/// From `CANBUY_FIRE` on.
constexpr int ITEM_PROPS[]{PropKind::FIRE, PropKind::MAX_FIRE, PropKind::SHIELD, PropKind::BOMB, PropKind::LIFE};

} // namespace

Goods Goods::ofItem(int itemKind, int count) {
    if (itemKind == CANBUY_COIN)
        return coins(count);
    if (itemKind == CANBUY_JEWEL)
        return jewels(count);
    if (itemKind >= CANBUY_FIRST_SHIP && itemKind <= CANBUY_LAST_SHIP)
        return ship(itemKind - 1, count);
    // Kind 16 gives index 2, the shield. `CANBUY_NONE` gives 5, past the table, hence nothing.
    const int* propKind = cc::findAt(ITEM_PROPS, std::int64_t{itemKind} - CANBUY_FIRE);
    return propKind ? prop(*propKind, count) : Goods{};
}

} // namespace qor
