#include "forms/shop/events/FormChristmasGiftUI.h"

#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/Products.h"
#include "forms/common/Goods.h"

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
    // The gift's own answer unlocks its plane: the payment handler unlocks it too, so that a purchase whose answer
    // finds the gift gone is not lost.
    onPurchase([this](int product) {
        if (product == Product::CHRISTMAS_PLANE)
            unlockIfLocked(FESTIVAL_PLANE);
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
