#include "forms/shop/events/FormChristmasGiftUI.h"

#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/Products.h"

namespace qor {

namespace {

constexpr const char* PLANE_BUTTON = "or4";

} // namespace

FormChristmasGiftUI::FormChristmasGiftUI(Parameters&& parameters) : Form(std::move(parameters)) {
    setPrice("tb1", Product::CHRISTMAS_COINS);
    setPrice("tb2", Product::CHRISTMAS_PLANE);
    sellOnClick("or3", Product::CHRISTMAS_COINS);
    sellOnClick(PLANE_BUTTON, Product::CHRISTMAS_PLANE);
    showPlaneOffer();
    // The payment handler has granted the plane before it tells this form.
    onPurchase([this](int product) {
        showPlaneOffer();
        showPurchase(product);
    });
    closeOnBackKey();
    onLeftScene([] { fireRefresh(); });
}

void FormChristmasGiftUI::showPlaneOffer() {
    const bool owned = GameData::getInstance().planeUnlocked.test(FESTIVAL_PLANE);
    showAll({"or6", "or8"}, owned);
    show(PLANE_BUTTON, !owned);
}

} // namespace qor
