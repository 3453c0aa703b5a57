/*
 * Supplies the terms of one pack to PackOffer; a purchase closes the form and refreshes the plane
 * screens.
 */
#include "forms/shop/offers/FormGift1UI.h"

#include "data/Products.h"

namespace qor {

FormGift1UI::FormGift1UI(Parameters&& parameters)
    : CreateSimpleT(std::move(parameters),
                    Terms{.product = Product::PLANE_PACK, .priceLabel = "tb1", .buyButton = "or4"}) {
    closeOnBackKey();
    onBought([this] { closeWithNewPlanes(); });
}

} // namespace qor
