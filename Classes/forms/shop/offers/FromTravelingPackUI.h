#pragma once

#include "forms/shop/offers/PackOffer.h"

namespace qor {

/// The cheapest pack, on offer until the player buys anything at all.
class FromTravelingPackUI : public cc::CreateSimpleT<FromTravelingPackUI, PackOffer> {
public:
    explicit FromTravelingPackUI(Parameters&& parameters);
};

} // namespace qor
