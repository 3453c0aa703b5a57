/*
 * Offers one pack whose refusal can lead on to the shop, and handles its purchase outside the
 * form.
 */
#include "forms/shop/offers/FromSuperPackUI.h"

#include "data/GameData.h"
#include "data/Products.h"

namespace qor {

namespace {

constexpr PackOffer::Terms TERMS{.product = Product::VALUE_PACK, .priceLabel = "tb2", .buyButton = "or3"};

void turnDown() {
    // Reads and clears the flag in one step, so coming from the menu spares the player the shop
    // only once.
    if (!std::exchange(GameData::getInstance().valuePackFromMenu, false))
        openPopUp("shop");
}

/// Stays in the purchase slot after the form is gone.
void announcePurchase(int product) {
    // The slot outlives the form, so it can be called for other products too.
    if (product != Product::VALUE_PACK)
        return;
    GameData::getInstance().valuePackFromMenu = false;
    fireRefresh("refershPropC");
    closePopUp("valuepack");
    showPurchase(product);
}

} // namespace

FromSuperPackUI::FromSuperPackUI(Parameters&& parameters) : CreateSimpleT(std::move(parameters), TERMS) {
    leaveOnRefreshAfterBackKey(turnDown);
    GameData::getInstance().payGemCallBack = announcePurchase;
    onClick("or8", turnDown);
}

} // namespace qor
