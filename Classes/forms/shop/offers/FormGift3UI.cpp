/*
 * Sells one pack inside a time window that starts when the player leaves by the close button or
 * the back key.
 */
#include "forms/shop/offers/FormGift3UI.h"

#include "data/GameData.h"
#include "data/Products.h"
#include "tessel/base/Clock.h"

namespace qor {

namespace {

constexpr PackOffer::Terms TERMS{
    .product = Product::LEGEND_PACK, .priceLabel = "tb1", .buyButton = "or4", .refreshOnExit = "tPackG"};
constexpr int WINDOW_SECONDS = 14'400;

// Only the first refusal sets the time; later ones find the window running and cannot extend it.
void startWindow() {
    if (auto& data = GameData::getInstance(); !data.legendTimeRun)
        data.setLegendPTime(tessel::Clock::seconds());
}

} // namespace

FormGift3UI::FormGift3UI(Parameters&& parameters) : CreateSimpleT(std::move(parameters), TERMS) {
    showWindow("tb3", GameData::getInstance().legendPackTime, WINDOW_SECONDS, "or3", startWindow);
    onBought([this] {
        // Set before the form closes and the refreshes go out, so that listeners read the new
        // value.
        GameData::getInstance().setBuyLPack(false);
        close();
        showPurchase(Product::LEGEND_PACK);
        showReceipt("boxtip");
        fireRefresh();
    });
}

} // namespace qor
