#pragma once

#include "forms/shop/offers/PackOffer.h"

namespace qor {

/// The legend pack: debris and boxes, on offer for four hours after the player first turns it down.
class FormGift3UI : public cc::CreateSimpleT<FormGift3UI, PackOffer> {
public:
    explicit FormGift3UI(Parameters&& parameters);
};

} // namespace qor
