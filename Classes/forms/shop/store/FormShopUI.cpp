/*
 * Builds both store pages up front and then only switches between them. `sell` wires each
 * article's price and button and returns the buttons it found, which `showPage` later turns on or
 * off with their page. A tap shields the button and posts the payment request; the outcome comes
 * back through the purchase handler set in the constructor.
 */
#include "forms/shop/store/FormShopUI.h"

#include "app/ads/ADs.h"
#include "battle/flow/GameManager.h"
#include "data/Products.h"
#include "qorCore/component/ui/UIListView.h"

namespace qor {

namespace {

constexpr const char* COIN_PAGE = "or16";
constexpr const char* PACK_LIST = "or53";
/// How far the coin page moves down in a tall window, in halves of the extra height.
constexpr float COIN_PAGE_DROP = 1.5f;

void announcePurchase(int product) {
    // The box notice stands over the success, so it is the one met first.
    if (product == Product::BOX_PACK)
        showReceipt("boxtip");
    showPurchaseOnce(product);
}

} // namespace

FormShopUI::FormShopUI(Parameters&& parameters) : Form(std::move(parameters)) {
    showCurrencies("tb5", "tb3", "tb4");
    // Touch goes off here and comes back in the handler for leaving the scene, below.
    onClick("or6", [this] { setTouchEnable(false); });

    buildPackPage();
    buildCoinPage();
    // This must follow both builders, since it sets the touch state of the buttons that they
    // collect.
    showPage(true);
    for (const auto& [tab, coins] : {std::pair{"bt1", true}, {"bt2", false}}) {
        // The handler also hears of a tab being unchecked; ignoring that leaves one page switch
        // for each change of tab.
        onChecked(tab, [this, coins = coins](bool checked) {
            if (checked)
                post([this, coins] { showPage(coins); });
        });
    }

    onPurchase(announcePurchase);
    closeOnBackKey();
    // Purchases may have changed what other forms show, so they are told to refresh once the store
    // is gone.
    onLeftScene([this] {
        setTouchEnable(true);
        fireRefresh();
        fireRefresh("upgradeui");
    });
}

void FormShopUI::buildPackPage() {
    auto* list = control<cc::UIListView>(PACK_LIST);
    // A missing list or a missing layout both end in a null page, and `packButtons` then stays
    // empty.
    auto* page = list ? buildElement("shopui2", "or84") : nullptr;
    if (!page)
        return;
    list->pushBackCustomItem(page);
    post([list] { list->forceDoLayout(); });
    packButtons = sell(page, {
                                 {Product::BOX_PACK, "tb11", "or86"},
                                 {Product::TREASURE_PACK, "tb12", "or87"},
                                 {Product::ACE_PACK, "tb10", "or88"},
                                 {Product::PLANE_PACK, "tb9", "or89"},
                                 {Product::PROP_PACK, "tb8", "or90"},
                                 {Product::TRAVELING_PACK, "tb7", "or91"},
                             });
}

void FormShopUI::buildCoinPage() {
    auto* page = addTo(COIN_PAGE, buildElement("shopui1", "or38"));
    if (!page)
        return;
    page->setAnchorType(UIAnchorType::Centre);
    // The drop grows with the design offset: a height of 40 moves the page to y = -60, and a
    // height of 0 leaves it at the origin.
    page->placeAt({0, -COIN_PAGE_DROP * GameManager::getInstance().getDesignOffset().height});
    coinButtons = sell(page, {
                                 {Product::COINS_AND_JEWELS, "tb9", "or39"},
                                 {Product::JEWELS_200, "tb2", "or40"},
                                 {Product::COINS_100K, "tb1", "or41"},
                                 {Product::JEWELS_80, "tb4", "or42"},
                                 {Product::JEWELS_20, "tb6", "or43"},
                                 {Product::JEWELS_10, "tb8", "or44"},
                                 {Product::COINS_40K, "tb3", "or45"},
                                 {Product::COINS_10K, "tb5", "or46"},
                                 {Product::COINS_5K, "tb7", "or47"},
                             });
}

// Wires the articles of one page. An article whose button is missing still gets its price but is
// left out of the result, so the returned pointers are never null. They stay valid only as long as
// the page does.
std::vector<cc::UIBase*> FormShopUI::sell(cc::UIBase* page, std::initializer_list<Article> articles) {
    const Controls controls(page);
    std::vector<cc::UIBase*> buttons;
    for (const Article& article : articles) {
        controls.setPrice(article.priceLabel, article.product);
        auto* button = controls.control(article.button);
        if (!button)
            continue;
        buttons.push_back(button);
        controls.onClick(article.button, [this, button, product = article.product] {
            // The button is shielded at once, while the payment waits for the posted step, so a
            // quick second tap meets the shield first.
            ADs::shieldPayButton(button);
            post([product] { ADs::getInstance().PlayerPay(product); });
        });
    }
    return buttons;
}

// Keeps exactly one page on show. The hidden page's buttons lose touch as well, and a page that
// was not built has an empty list, so its loop does nothing.
void FormShopUI::showPage(bool coins) {
    show(COIN_PAGE, coins);
    show(PACK_LIST, !coins);
    for (auto* button : coinButtons)
        button->setEnableUserTouch(coins);
    for (auto* button : packButtons)
        button->setEnableUserTouch(!coins);
}

} // namespace qor
