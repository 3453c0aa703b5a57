/*
 * Trades jewels for bells in three fixed offers, the larger ones at a better rate: 100, 110 and
 * 120 bells a jewel.
 */
#include "forms/shop/events/FormJewelCBellUI.h"

#include "forms/common/Goods.h"

#include <array>

namespace qor {

namespace {

struct BellOffer {
    const char* button;
    int jewels;
    int bells;
};

constexpr BellOffer BELL_OFFERS[]{{"or9", 1, 100}, {"or10", 10, 1100}, {"or11", 100, 12'000}};

} // namespace

FormJewelCBellUI::FormJewelCBellUI(Parameters&& parameters) : Form(std::move(parameters)) {
    for (const BellOffer& offer : BELL_OFFERS) {
        onClick(offer.button, [offer] {
            // The jewels are spent here; when they fall short, the click ends without granting
            // bells.
            if (!spendOrShowShortage(Currency::Jewels, offer.jewels))
                return;
            const std::array bells{Goods::bells(offer.bells)};
            grant(bells);
            showArrivals(bells);
        });
    }
    closeOnBackKey();
    // Lets the Christmas form redraw its bell counts.
    onLeftScene([] { fireRefresh(); });
}

} // namespace qor
