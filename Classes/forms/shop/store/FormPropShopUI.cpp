/*
 * Turns the index left by the opener into a price and a tap handler, and `buy` turns the same
 * index into goods. An index outside the price table leaves the price blank and makes the button
 * close the form.
 */
#include "forms/shop/store/FormPropShopUI.h"

#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "forms/common/Goods.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/tools/Tools.h"

namespace qor {

namespace {

/// The five props by kind, then one ship of each plane from 1 on.
constexpr int PRICES[]{1000, 2000, 3000, 3000, 2000,   1000, 1000, 2000,  2000,
                       3000, 3000, 5000, 8000, 10'000, 8000, 8000, 10'000};
// The index of a price is also the id of its article, so a new prop or ship without a price fails
// to build.
static_assert(std::size(PRICES) == PropKind::COUNT + LAST_PLANE_WITH_SHIPS_ON_SALE);

constexpr const char* PRICE_LABEL = "tb4";
constexpr const char* BUY_BUTTON = "bt1";

} // namespace

FormPropShopUI::FormPropShopUI(Parameters&& parameters) : Form(std::move(parameters)) {
    auto& data = GameData::getInstance();
    // The icon is taken out of the shared data, so a later opening can't show it again.
    if (const auto icon = std::exchange(data.buyItemIcon, nullptr); icon && !icon->getParent())
        addTo("or4", icon.get());

    const int index = data.buyItemIndex;
    if (const int* price = cc::findAt(PRICES, index)) {
        setText(PRICE_LABEL, *price);
        onClick(BUY_BUTTON, [this, index, price] { buy(index, *price); });
    } else {
        setText(PRICE_LABEL, "");
        onClick(BUY_BUTTON, [this] { close(); });
    }
    closeOnBackKey();
}

void FormPropShopUI::buy(int index, int price) {
    // A further tap after the form has closed must not charge a second time.
    if (!isOpen())
        return;
    if (!ECOManager::getInstance().canAfford(Currency::Coins, price)) {
        post([] { showShortage(Currency::Coins); });
        return;
    }
    const bool isShip = index >= PropKind::COUNT;
    // Ships follow the five props and start at plane 1: index 7 is a ship of plane 7 - 5 + 1 = 3,
    // for 2000 coins.
    const Goods goods = isShip ? Goods::ship(index - PropKind::COUNT + 1) : Goods::prop(index);
    // Goods and price are copied, so the queued work doesn't depend on the form that is about to
    // close.
    cc::Tools::pushFunctionToTesselThread([goods, price] {
        grant(goods);
        grant(Goods::coins(-price));
    });
    sendEvent(isShip ? "changePlaneNum" : "changeNum");
    close();
}

} // namespace qor
