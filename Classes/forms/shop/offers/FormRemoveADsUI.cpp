/*
 * Offers ad removal and a lasting VIP, with the terms text and links to the legal pages. The
 * buttons only start a payment or a store query; the form reacts when a purchase is reported, in
 * thankBuyer. What is already owned is read from GameData.
 */
#include "forms/shop/offers/FormRemoveADsUI.h"

#include "app/GameSettings.h"
#include "app/ads/ADs.h"
#include "app/host/HostCalls.h"
#include "data/GameData.h"
#include "data/Products.h"
#include "qorCore/component/ui/UIListView.h"

namespace qor {

namespace {

constexpr const char* VIP_BUTTON = "or11";
constexpr const char* ADS_REMOVED_MARK = "or13";

// Ownership is read at the click rather than on opening, so a player who has bought the removal
// meanwhile is not charged again.
void buyAdRemoval() {
    if (!GameData::getInstance().adsRemoved)
        ADs::getInstance().PlayerPay(Product::REMOVE_ADS);
}

// Changes nothing here; it asks the store about the VIP, and only if GameData does not have it
// yet.
void restoreVip() {
    if (!GameData::getInstance().foreverVip)
        jniQuery(Product::FOREVER_VIP);
}

} // namespace

FormRemoveADsUI::FormRemoveADsUI(Parameters&& parameters) : Form(std::move(parameters)) {
    closeOnBackKey();
    showTerms();
    setPrice("tb9", Product::REMOVE_ADS);
    setPrice("tb10", Product::FOREVER_VIP);
    onPurchase([this](int product) { thankBuyer(product); });

    onClickPosted("or4", buyAdRemoval);
    sellOnClick(VIP_BUTTON, Product::FOREVER_VIP);
    onClickPosted("or6", [] { openPage(GameSettings::current().termsPage); });
    onClickPosted("or7", [] { openPage(GameSettings::current().privacyPage); });
    onClickPosted("or12", restoreVip);

    const bool adsRemoved = GameData::getInstance().adsRemoved;
    show(ADS_REMOVED_MARK, adsRemoved);
    show(VIP_BUTTON, !adsRemoved);
}

void FormRemoveADsUI::showTerms() {
    if (auto* list = control<cc::UIListView>("or8")) {
        list->pushBackCustomItem(buildElement("ads1111", "tb1"));
        // Scrolls to the top, and comes after the insertion so that it applies to the filled list.
        list->jumpToPercent(0);
    }
}

void FormRemoveADsUI::thankBuyer(int product) {
    // The store may report the VIP right after the ad removal; one reward is due.
    if (!Product::removesAds(product) || !isOpen())
        return;
    // Runs at most once per form: close below ends isOpen, so a second report stops at the check
    // above.
    GameData::getInstance().setIsPayToClostAD(true);
    openPopUp("vipzuan");
    close();
    hide(VIP_BUTTON);
}

} // namespace qor
