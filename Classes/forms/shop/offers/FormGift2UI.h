#pragma once

#include "forms/shop/offers/PackOffer.h"

namespace qor {

/// Sells planes 7 and 8 with ships and props.
class FormGift2UI : public cc::CreateSimpleT<FormGift2UI, PackOffer> {
public:
    explicit FormGift2UI(Parameters&& parameters);
};

} // namespace qor
