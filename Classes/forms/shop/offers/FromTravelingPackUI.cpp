/*
 * Supplies the terms to PackOffer and, once the pack is bought, closes before the purchase is
 * shown; leaving the scene fires the named refresh.
 */
#include "forms/shop/offers/FromTravelingPackUI.h"

#include "data/Products.h"

namespace qor {

namespace {

constexpr PackOffer::Terms TERMS{
    .product = Product::TRAVELING_PACK, .priceLabel = "tb5", .buyButton = "or9", .refreshOnExit = "tPackG"};

} // namespace

FromTravelingPackUI::FromTravelingPackUI(Parameters&& parameters) : CreateSimpleT(std::move(parameters), TERMS) {
    leaveOnRefreshAfterBackKey();
    onBought([this] {
        close();
        showPurchase(TERMS.product);
    });
}

} // namespace qor
