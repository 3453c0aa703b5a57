#pragma once

#include "forms/shop/offers/PackOffer.h"

namespace qor {

/// The value pack: some of everything. Unless the main menu opened it, turning it down leads to the shop.
class FromSuperPackUI : public cc::CreateSimpleT<FromSuperPackUI, PackOffer> {
public:
    explicit FromSuperPackUI(Parameters&& parameters);
};

} // namespace qor
