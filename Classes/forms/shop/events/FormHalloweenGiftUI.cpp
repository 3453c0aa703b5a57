/*
 * Sells three packs and tracks the money spent on them, which drives three chained progress bars
 * and three debris gifts. A purchase is booked first, then shown, and then a refresh is fired; the
 * form's own refresh handler moves the bars and hands out the gifts. The bought and given flags
 * and the spending live in GameData, so a gift still due is caught when the form opens again.
 */
#include "forms/shop/events/FormHalloweenGiftUI.h"

#include "data/GameData.h"
#include "data/Products.h"
#include "forms/common/Goods.h"
#include "qorCore/component/ui/UIProgressBar.h"

namespace qor {

namespace {

struct Pack {
    int product;
    float dollars;
    const char* priceLabel;
    const char* button;
    const char* boughtMark;
};

// The position is the index under which GameData records the pack as bought, so the order must
// stay as it is.
constexpr Pack PACKS[]{
    {Product::HALLOWEEN_SMALL, 0.99f, "tb1", "or3", "or14"},
    {Product::HALLOWEEN_MEDIUM, 4.99f, "tb3", "or4", "or15"},
    {Product::HALLOWEEN_LARGE, 29.99f, "tb2", "or5", "or16"},
};

struct Gift {
    float dollars;
    int debris;
    const char* givenMark;
};

// Dollars are the total spending at which the gift falls due, not the price of a single pack. The
// position is the index of the given flag.
constexpr Gift GIFTS[]{{1, 2, "or21"}, {5, 3, "or22"}, {35, 25, "or23"}};

constexpr const char* BARS[]{"or6", "or24", "or25"};
/// The spending at which the second and the third bar begin, and the dollars that fill them.
constexpr float SECOND_BAR_START = 0.99f;
constexpr float SECOND_BAR_SPAN = 4;
constexpr float THIRD_BAR_START = 5.98f;
constexpr float THIRD_BAR_SPAN = 30;
constexpr float SLIVER_PERCENT = 0.99f;

} // namespace

FormHalloweenGiftUI::FormHalloweenGiftUI(Parameters&& parameters) : Form(std::move(parameters)) {
    for (const Pack& pack : PACKS) {
        setPrice(pack.priceLabel, pack.product);
        sellOnClick(pack.button, pack.product);
    }
    for (int gift = 0; gift < std::ssize(GIFTS); ++gift)
        show(GIFTS[gift].givenMark, GameData::getInstance().getGiveHallowenGift(gift));
    showPacks();
    showProgress();
    // Posted, so that the receipt of a gift that is still due opens above this form.
    post([this] { giveDueGifts(); });
    onRefresh([this] {
        showProgress();
        giveDueGifts();
    });
    // Also called for products that are not in PACKS; bookPurchase then books nothing and merely
    // redraws the packs.
    onPurchase([this](int product) {
        bookPurchase(product);
        // The gifts that the spending brings are told of after the purchase.
        showPurchase(product);
        fireRefresh();
    });
    closeOnBackKey();
}

void FormHalloweenGiftUI::showPacks() {
    for (int pack = 0; pack < std::ssize(PACKS); ++pack) {
        const bool bought = GameData::getInstance().getBuyHallowenGift(pack);
        show(PACKS[pack].boughtMark, bought);
        enable(PACKS[pack].button, !bought);
    }
}

// The bought flag has to be set before showPacks, which disables the button and so keeps a pack
// from being sold twice.
void FormHalloweenGiftUI::bookPurchase(int product) {
    for (int pack = 0; pack < std::ssize(PACKS); ++pack) {
        if (PACKS[pack].product == product) {
            GameData::getInstance().setBuyHallowenGift(pack);
            GameData::getInstance().setHallowenCost(PACKS[pack].dollars);
        }
    }
    showPacks();
}

void FormHalloweenGiftUI::showProgress() {
    for (const char* name : BARS) {
        if (auto* bar = control<cc::UIProgressBar>(name))
            bar->resetBarSize(bar->getContentSize());
    }
    const float spent = GameData::getInstance().halloweenCost;
    if (spent >= THIRD_BAR_START) {
        setPercent(BARS[0], 100);
        setPercent(BARS[1], 100);
        setPercent(BARS[2], (spent - THIRD_BAR_START) / THIRD_BAR_SPAN * 100);
    } else if (spent >= SECOND_BAR_START) {
        setPercent(BARS[0], 100);
        setPercent(BARS[1], (spent - SECOND_BAR_START) / SECOND_BAR_SPAN * 100);
    } else if (spent > 0) {
        setPercent(BARS[0], SLIVER_PERCENT);
    }
}

// Runs on opening and on each refresh, so the given flag decides whether a gift is skipped. One
// call can give several: at 5.98 dollars the first two are due, 2 and 3 debris.
void FormHalloweenGiftUI::giveDueGifts() {
    auto& data = GameData::getInstance();
    for (int gift = 0; gift < std::ssize(GIFTS); ++gift) {
        if (data.getGiveHallowenGift(gift) || data.halloweenCost < GIFTS[gift].dollars)
            continue;
        show(GIFTS[gift].givenMark);
        // Recorded before the grant and the receipt, so that a further run finds the gift already
        // given.
        data.setGiveHallowenGift(gift);
        grant(Goods::debris(GIFTS[gift].debris));
        showGrantedItem(DEBRIS_ITEM, GIFTS[gift].debris);
    }
}

} // namespace qor
