/*
 * Sells one pack in a window of 28,800 seconds, with its start kept in PVEDataManager instead of
 * GameData.
 */
#include "forms/shop/offers/FromSupplyPackUI.h"

#include "data/PVEDataManager.h"
#include "data/Products.h"
#include "tessel/base/Clock.h"

namespace qor {

namespace {

constexpr PackOffer::Terms TERMS{
    .product = Product::SUPPLY_PACK, .priceLabel = "tb1", .buyButton = "or4", .refreshOnExit = "supplyPackG"};

// Runs each time the player leaves by the close button or the back key; the check keeps the first
// start time, so the eight hours are not renewed.
void startWindow() {
    if (auto& pvp = PVEDataManager::getInstance(); !pvp.supplyTimeRun)
        pvp.setSpupplyPTime(tessel::Clock::seconds());
}

} // namespace

FromSupplyPackUI::FromSupplyPackUI(Parameters&& parameters) : CreateSimpleT(std::move(parameters), TERMS) {
    showWindow("tb2", PVEDataManager::getInstance().supplyPackTime, WINDOW_SECONDS, "or3", startWindow);
    onBought([this] {
        close();
        PVEDataManager::getInstance().setBuySupplyPack(false);
        showPurchase(TERMS.product);
    });
}

} // namespace qor
