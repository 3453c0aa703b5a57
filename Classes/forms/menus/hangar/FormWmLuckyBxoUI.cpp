/*
 * Sells single and tenfold draws for wingman coins, and three wingmen for jewels. A draw is paid
 * first, then the box animation plays, and at its end a pop-up opens for the result. Between
 * payment and result, paidDraw holds the draw: it blocks a second one, keeps a refresh from
 * replacing the box, and lets the draw be granted if the scene is left.
 */
#include "forms/menus/hangar/FormWmLuckyBxoUI.h"

#include "data/ECOManager.h"
#include "data/WingmanManager.h"
#include "forms/common/Goods.h"
#include "forms/menus/hangar/HangarRules.h"
#include "qorCore/component/animation/Spine.h"

#include <array>
#include <utility>

namespace qor {

namespace {

constexpr const char* BOX_HOLDER = "or3";
constexpr const char* SINGLE_DRAW_BUTTON = "or4";
constexpr const char* TEN_DRAW_BUTTON = "or5";
constexpr const char* SINGLE_DRAW_PRICE = "tb9";
constexpr const char* TEN_DRAW_PRICE = "tb10";
constexpr const char* COIN_LABEL = "tb11";
constexpr int BOX_Z_ORDER = 100;

// Ties a buy button to the wingman it sells; all the offers share one price.
struct WingmanOffer {
    const char* button;
    int wingman;
};

constexpr WingmanOffer WINGMAN_OFFERS[]{{"or9", 6}, {"or10", 7}, {"or11", 8}};
constexpr int WINGMAN_JEWELS = 250;

} // namespace

FormWmLuckyBxoUI::FormWmLuckyBxoUI(Parameters&& parameters) : Form(std::move(parameters)) {
    initUI();
    initBoxSpine();
    drawLuckyBox();
    buyBestWingman();
    closeOnBackKey(BackKey::WhileTouchable);
    onRefresh(HangarRefresh::DRAW_SEEN, [this] {
        initUI();
        // During a draw the box must stay, since the listener that opens the result hangs on its
        // animation.
        if (!paidDraw)
            initBoxSpine();
    });
    onLeftScene([this] { grantUnseenDraw(); });
}

void FormWmLuckyBxoUI::initUI() {
    const auto& hangar = WingmanManager::getInstance();
    setText(COIN_LABEL, wingmanCoinText(hangar.wingmanCoin));
    setText(SINGLE_DRAW_PRICE, wingmanCoinText(hangar.get1DrawPrice()));
    setText(TEN_DRAW_PRICE, wingmanCoinText(hangar.get10DrawPrice()));
}

// Replaces the box with a fresh one in its idle loop. It may end up null, in which case startDraw
// goes straight to the result.
void FormWmLuckyBxoUI::initBoxSpine() {
    if (box)
        box->removeFromParent();
    box = addTo(BOX_HOLDER, cc::Spine::create("ljchoujiang"), BOX_Z_ORDER);
    if (box)
        box->setAnimation(0, "stand", true);
}

void FormWmLuckyBxoUI::drawLuckyBox() {
    onClickPosted(SINGLE_DRAW_BUTTON, [this] { startDraw(DrawKind::Single); });
    // A layout without the tenfold price gets no handler for that draw.
    if (control(TEN_DRAW_PRICE))
        onClickPosted(TEN_DRAW_BUTTON, [this] { startDraw(DrawKind::Ten); });
}

void FormWmLuckyBxoUI::buyBestWingman() {
    for (const WingmanOffer& offer : WINGMAN_OFFERS) {
        onClick(offer.button, [this, offer] {
            if (!ECOManager::getInstance().canAfford(Currency::Jewels, WINGMAN_JEWELS)) {
                post([] { showShortage(Currency::Jewels); });
                return;
            }
            grant(Goods::jewels(-WINGMAN_JEWELS));
            const std::array card{Goods::wingman(offer.wingman)};
            // Read before the grant, which turns a new wingman into an unlocked one.
            const std::string arrived = describe(card);
            grant(card);
            showArrivals("buyR", arrived);
        });
    }
}

void FormWmLuckyBxoUI::startDraw(DrawKind kind) {
    if (paidDraw || !isOpen())
        return;
    auto& hangar = WingmanManager::getInstance();
    const bool single = kind == DrawKind::Single;
    // Read before the draw is counted below, as the price depends on the draws made.
    const bign price = single ? hangar.get1DrawPrice() : hangar.get10DrawPrice();
    if (!hasWingmanCoins(price)) {
        openPopUp("coinbugou");
        return;
    }
    // Set before the coins go, so that from the payment on grantUnseenDraw knows what is owed.
    paidDraw = kind;
    // Also holds off the back key, which closes the form only while it can be touched.
    setTouchEnable(false);
    hangar.subWingmanCoin(price);
    hangar.save(GameDataSaveType::WingmanCoin);
    if (single)
        hangar.set1DrawCount();
    else
        hangar.set10DrawCount();
    if (box && box->setAnimation(0, single ? "yichou" : "shichou", false))
        box->setCompleteListener([this](const skeleton::TrackEntryPtr&) { showResult(); });
    else
        showResult();
}

void FormWmLuckyBxoUI::showResult() {
    // Taking the value out makes this run once per draw, and leaves nothing for grantUnseenDraw to
    // grant a second time.
    if (const auto kind = std::exchange(paidDraw, std::nullopt)) {
        setTouchEnable(true);
        openPopUp(kind == DrawKind::Single ? "danchou" : "10chou");
    }
}

/// The player can't leave while the box opens, but the game can end.
void FormWmLuckyBxoUI::grantUnseenDraw() {
    const auto kind = std::exchange(paidDraw, std::nullopt);
    if (!kind)
        return;
    HangarDraw draw(*kind);
    // The enum's value is the number of prizes, 1 or 10. One HangarDraw rolls them all, so that it
    // can space out repeated boosts.
    for (int prize = 0; prize < static_cast<int>(*kind); ++prize)
        draw.drawPrize();
    WingmanManager::getInstance().save(GameDataSaveType::WingmanCoin);
}

} // namespace qor
