#pragma once

#include "forms/shop/offers/PackOffer.h"

namespace qor {

/// Sells planes 3 and 5 with ships and coins.
class FormGift1UI : public cc::CreateSimpleT<FormGift1UI, PackOffer> {
public:
    explicit FormGift1UI(Parameters&& parameters);
};

} // namespace qor
