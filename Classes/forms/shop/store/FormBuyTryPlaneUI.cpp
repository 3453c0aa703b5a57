/*
 * Looks up the product of the tried plane and builds the offer around it. Without a product the
 * price is blank, the sale tag is hidden and nothing is put on sale, while the back key still
 * closes the form.
 */
#include "forms/shop/store/FormBuyTryPlaneUI.h"

#include "data/GameData.h"
#include "data/Products.h"
#include "forms/common/Goods.h"
#include "forms/common/Showcase.h"

namespace qor {

namespace {

constexpr const char* SHOWCASE = "or7";
constexpr const char* PRICE_LABEL = "tb1";
constexpr const char* SALE_TAG = "or9";

} // namespace

FormBuyTryPlaneUI::FormBuyTryPlaneUI(Parameters&& parameters) : Form(std::move(parameters)) {
    onPurchase([this](int) { close(); });
    onPlanePurchase([this] { close(); });
    closeOnBackKey();

    const int plane = GameData::getInstance().tryPlaneId;
    const auto product = productOfPlane(plane);
    if (hasControls({SHOWCASE, PRICE_LABEL, SALE_TAG})) {
        if (product)
            setPrice(PRICE_LABEL, *product);
        else
            setText(PRICE_LABEL, "");
        // The offer is looked up only once a product is known, as its result is dereferenced
        // unchecked.
        show(SALE_TAG, product && Product::offerOfPlane(plane)->discounted);
        addShowcase(*this, SHOWCASE, plane);
    }
    if (product) {
        // Plane ids count from 0 and these labels from 1, so plane 4 asks for number 5.
        const std::string planeName = numbered("tb", plane + 1);
        show(planeName);
        sellOnClick("or4", *product);
    }
}

} // namespace qor
