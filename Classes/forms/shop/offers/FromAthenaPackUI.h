#pragma once

#include "forms/shop/offers/PackOffer.h"

namespace qor {

/// Sells the plane Athena, for 48 hours from the first time that it is shown.
class FromAthenaPackUI : public cc::CreateSimpleT<FromAthenaPackUI, PackOffer> {
public:
    explicit FromAthenaPackUI(Parameters&& parameters);
};

} // namespace qor
