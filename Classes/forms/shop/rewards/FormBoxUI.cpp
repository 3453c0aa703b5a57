/*
 * Sells boxes for jewels or coins and opens those in stock. Two tables drive the buttons, one for
 * the kinds of box and one for the offers. Stocks live in GameData; the labels and buttons are
 * redrawn from there after a tap and on each refresh, so nothing is counted here.
 */
#include "forms/shop/rewards/FormBoxUI.h"

#include "app/online/DcUtil.h"
#include "data/GameData.h"
#include "forms/common/Goods.h"

namespace qor {

namespace {

constexpr int DEBRIS_FOR_LEGEND_PACK = 25;

struct BoxKind {
    // Points to the counter of this kind in the player's progress, so the same code serves both
    // kinds.
    int PlayerProgress::*stock;
    Goods one;
    /// The pop-up that opens one, and the analytics event.
    const char* opening;
    const char* openButton;
    const char* emptyMark;
};

constexpr BoxKind BOX_KINDS[]{
    {&PlayerProgress::normalBoxCount, Goods::normalBoxes(1), "box1", "or6", "or8"},
    {&PlayerProgress::epicBoxCount, Goods::epicBoxes(1), "box2", "or9", "or11"},
};

struct BoxOffer {
    const char* button;
    Currency currency;
    int price;
    Goods box;
};

constexpr BoxOffer BOX_OFFERS[]{
    {"bt1", Currency::Jewels, 10, Goods::normalBoxes(1)},
    {"bt2", Currency::Jewels, 25, Goods::epicBoxes(1)},
    {"bt3", Currency::Coins, 20'000, Goods::normalBoxes(1)},
    {"bt4", Currency::Coins, 60'000, Goods::epicBoxes(1)},
};

void openBox(const BoxKind& kind) {
    auto& data = GameData::getInstance();
    // Checked at the tap as well, since clicks are posted and the stock may have run out since the
    // button was drawn.
    if (data.*kind.stock < 1)
        return;
    DcUtil::onEvent(kind.opening);
    openPopUp(kind.opening);
    data.setDailyNumManager(DailyTaskType::OpenBox, 1);
    // Granting a count of -1 takes the opened box out of the stock.
    grant(kind.one.withCount(-1));
}

} // namespace

FormBoxUI::FormBoxUI(Parameters&& parameters) : Form(std::move(parameters)) {
    offerLegendPack();
    initUIStatus();
    refreshButton();
    initInfo();
    closeOnBackKey();
    onLeftScene([] { fireRefresh(); });
}

void FormBoxUI::offerLegendPack() {
    auto& data = GameData::getInstance();
    // Needs 25 debris and the flag that is turned off just below, so that later visits skip the
    // offer.
    if (data.titanDebrisCount < DEBRIS_FOR_LEGEND_PACK || !data.firstShowLegendPack)
        return;
    data.setFirstShowLPack(false);
    data.legendTimeRun = false;
    // Posted, so that the pop-up opens once this screen is built and not in the middle of its
    // constructor. The closure doesn't hold the form and needs nothing from it.
    post([] {
        GameData::getInstance().setBuyLPack(true);
        openPopUp("2999bao");
    });
}

void FormBoxUI::initUIStatus() {
    for (const BoxKind& kind : BOX_KINDS) {
        onClickPosted(kind.openButton, [this, kind] {
            openBox(kind);
            refreshButton();
        });
    }
    for (const BoxOffer& offer : BOX_OFFERS) {
        onClickPosted(offer.button, [this, offer] {
            // The box is granted only if the price could be paid; otherwise the player is shown
            // the shortage.
            if (spendOrShowShortage(offer.currency, offer.price))
                grant(offer.box);
            refreshButton();
        });
    }
}

// Shows either the open button or the empty mark of a kind, never both.
void FormBoxUI::refreshButton() {
    for (const BoxKind& kind : BOX_KINDS) {
        const bool owned = GameData::getInstance().*kind.stock >= 1;
        show(kind.openButton, owned);
        show(kind.emptyMark, !owned);
    }
}

void FormBoxUI::initInfo() {
    constexpr const char* NORMAL_BOXES = "tb7";
    constexpr const char* EPIC_BOXES = "tb11";
    constexpr const char* DEBRIS = "tb15";
    showCurrencies("tb19", "tb17", "tb18");
    // If one of the three labels is missing, none of them is filled and no refresh is registered;
    // the currencies above are shown all the same.
    if (!hasControls({NORMAL_BOXES, EPIC_BOXES, DEBRIS}))
        return;
    const auto showStocks = [this] {
        const auto& data = GameData::getInstance();
        setText(NORMAL_BOXES, data.normalBoxCount);
        setText(EPIC_BOXES, data.epicBoxCount);
        setText(DEBRIS, data.titanDebrisCount);
        // A pack bought over this screen brings boxes too.
        refreshButton();
    };
    // Drawn once now, as the registration below serves later changes.
    showStocks();
    onRefresh(showStocks);
}

} // namespace qor
