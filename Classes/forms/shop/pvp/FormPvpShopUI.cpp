/*
 * Runs the shop from a stock that is held in `stock` and saved as text in PVEDataManager, so
 * reopening the form shows the same goods. Sold slots are kept apart from the stock, by slot
 * number. A timer calls refreshTime() each second, which restocks when the time is up. A watched
 * video shortens that time and draws a new stock.
 */
#include "forms/shop/pvp/FormPvpShopUI.h"

#include "data/tables/RDPvpShopData.h"
#include "data/util/Arithmetic.h"
#include "data/util/Tools.h"
#include "forms/shop/pvp/PvpControls.h"
#include "qorCore/component/ui/UIFlowLayoutPanel.h"
#include "tessel/base/Clock.h"

namespace qor {

namespace {

constexpr const char* SHELVES = "or2";
constexpr const char* COUNTDOWN = "tb13";
constexpr const char* CELL = "or3";
constexpr const char* BUY_BUTTON = "or15";
/// By `PvpShopStock::Discount`.
constexpr std::array PRICE_BADGES{"or46", "or47", "or48"};
constexpr int BADGE_Z = 6;

constexpr std::int64_t SECONDS_PER_HOUR = 3600;
constexpr std::int64_t HOURS_TO_RESTOCK = 3;
constexpr int HOURS_OFF_PER_VIDEO = 2;

PVEDataManager& pvp() {
    return PVEDataManager::getInstance();
}

} // namespace

FormPvpShopUI::FormPvpShopUI(Parameters&& parameters) : Form(std::move(parameters)) {
    closeOnBackKey();
    video.onWatched([this] { onVideoWatched(); });
    // Zero means that no countdown has begun. It has to start before refreshTime() runs, which
    // would otherwise measure from zero and restock at once.
    if (pvp().shopTime == 0)
        pvp().setPvpShopTime(tessel::Clock::seconds());

    initInfo();
    // The stock must be loaded before initUI() fills the cells from it.
    paraData();
    initUI();
    startCountdown();
    refreshTime();
    video.start([this] { video.play({"watchAD", "watchPvpShopAD"}); });
}

void FormPvpShopUI::initInfo() {
    showPvpCoins(*this, "tb18");
    showCurrencies("", "tb19", "tb17");
}

// Text that can't be read back as a stock is replaced by a fresh draw, which is saved at once.
void FormPvpShopUI::paraData() {
    if (const auto stored = PvpShopStock::fromText(pvp().shopItemIds))
        stock = *stored;
    else
        initData();
}

void FormPvpShopUI::initData() {
    stock = PvpShopStock::draw();
    pvp().setPvpItemID(stock.toText());
}

void FormPvpShopUI::initUI() {
    auto* shelves = control<cc::UIFlowLayoutPanel>(SHELVES);
    if (!shelves)
        return;
    shelves->removeAll();
    shelves->setAutoLayout(false);
    for (int slot = 0; slot < PvpShopStock::SLOT_COUNT; ++slot) {
        if (cc::UIBase* cell = buildElement(getFormName(), CELL)) {
            fillCell(cell, slot);
            shelves->pushBack(cell);
        }
    }
    shelves->resumeAutoLayout();
    showAlreadyBuy();
}

void FormPvpShopUI::fillCell(cc::UIBase* cell, int slot) {
    // A slot without goods leaves its cell unfilled, but initUI() still adds the cell, so the
    // position on the shelves goes on matching the slot number.
    const PvpShop* row = stock.row(slot);
    if (!row)
        return;
    const Controls parts(cell);
    parts.setText("tb1", stock.price(slot));
    stampElement(cell, getFormName(), PRICE_BADGES[static_cast<int>(stock.discount(slot))], BADGE_Z);
    parts.addPicture("or9", row->image);
    parts.onClickPosted(BUY_BUTTON, [this, slot] { buy(slot); });
}

void FormPvpShopUI::showAlreadyBuy() {
    const auto* shelves = control<cc::UIFlowLayoutPanel>(SHELVES);
    for (int slot = 0; shelves && slot < PvpShopStock::SLOT_COUNT; ++slot) {
        const Controls parts(shelves->getItem(slot));
        const bool sold = pvp().shopSlotsSold.test(slot);
        parts.show("or21", sold);
        parts.show(BUY_BUTTON, !sold && stock.row(slot));
    }
}

void FormPvpShopUI::buy(int slot) {
    // Spending stands last because it takes the coins: a sold or empty slot ends the check before
    // anything is paid.
    if (pvp().shopSlotsSold.test(slot) || !stock.row(slot) || !spendPvpCoins(stock.price(slot)))
        return;
    grant(stock.goods(slot));
    pvp().setBuyPvpItem(slot);
    showAlreadyBuy();
}

void FormPvpShopUI::startCountdown() {
    every(1, COUNTDOWN, [this] { refreshTime(); });
}

void FormPvpShopUI::refreshTime() {
    // Each counted hour shortens the wait: with a count of 2, three hours become one, or 3600
    // seconds.
    const std::int64_t limit = (std::int64_t{HOURS_TO_RESTOCK} - pvp().shopAdCount) * SECONDS_PER_HOUR;
    const int left = Tools::secondsLeft(pvp().shopTime, limit);
    setText(COUNTDOWN, Tools::toTimeHMS(std::max(left, 0), TimeShowType::HoursMinutesSeconds));
    // Zero still shows as time left; the restock comes once the limit has been passed.
    if (left >= 0)
        return;
    // A count of 2 is handed over as -2, to cancel the hours that videos took off.
    pvp().setPvpShopAdCount(saturatingSubtract(0, pvp().shopAdCount));
    pvp().setPvpShopTime(tessel::Clock::seconds());
    pvp().resetBuyPvpItem();
    initData();
    initUI();
    startCountdown();
}

void FormPvpShopUI::onVideoWatched() {
    video.checkVideo();
    trackEvents({"showPvpShopAD"});
    // Comes before refreshTime(), which then works with the shorter limit. If two of the three
    // hours have passed, the limit of one hour is already over and the restock happens right
    // there.
    pvp().setPvpShopAdCount(HOURS_OFF_PER_VIDEO);
    refreshTime();
    initData();
    initUI();
}

} // namespace qor
