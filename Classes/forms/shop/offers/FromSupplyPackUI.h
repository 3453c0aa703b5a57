#pragma once

#include "forms/shop/offers/PackOffer.h"

namespace qor {

/// The PvP supply pack: props, on offer for eight hours after the player first turns it down.
class FromSupplyPackUI : public cc::CreateSimpleT<FromSupplyPackUI, PackOffer> {
public:
    static constexpr int WINDOW_SECONDS = 28'800;

    explicit FromSupplyPackUI(Parameters&& parameters);
};

} // namespace qor
