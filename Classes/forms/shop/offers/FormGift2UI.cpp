/*
 * Supplies its product to PackOffer, and unlike FormGift1UI leaves by way of a refresh on the back
 * key.
 */
#include "forms/shop/offers/FormGift2UI.h"

#include "data/Products.h"

namespace qor {

FormGift2UI::FormGift2UI(Parameters&& parameters)
    : CreateSimpleT(std::move(parameters),
                    Terms{.product = Product::ACE_PACK, .priceLabel = "tb1", .buyButton = "or4"}) {
    leaveOnRefreshAfterBackKey();
    onBought([this] { closeWithNewPlanes(); });
}

} // namespace qor
