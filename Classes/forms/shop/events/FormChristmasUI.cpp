/*
 * Runs a bell shop and five milestone chests on state kept in GameData; the form itself holds only
 * the stock and the video offer. The constructor fills the stock before initUIInfo, because the
 * slots are drawn from it. After that a purchase, a restock or an opened chest changes GameData
 * first and then redraws the part concerned. New stock comes from the refresh button while
 * refreshes are left, and from a watched video once they have run out.
 */
#include "forms/shop/events/FormChristmasUI.h"

#include "data/GameData.h"
#include "data/tables/RDChirstmasData.h"
#include "data/tables/RunDataManager.h"
#include "data/util/Tools.h"
#include "forms/common/Goods.h"
#include "forms/shop/events/ChristmasStock.h"
#include "qorCore/component/base/Lookup.h"

#include <array>

namespace qor {

namespace {

constexpr const char* BACK_BUTTON = "bt8";
constexpr const char* REFRESH_BUTTON = "or23";
constexpr int REFRESHES_A_DAY = 3;

// Names the layout's controls for one slot. The position in SLOTS is the slot number that also
// indexes the stock and the sold flags.
struct ShopSlot {
    const char* picture;
    const char* price;
    const char* soldMark;
    const char* button;
};

constexpr ShopSlot SLOTS[CHRISTMAS_SHOP_SLOTS]{
    {"or12", "tb16", "or19", "or17"}, {"or13", "tb20", "or35", "or27"}, {"or14", "tb21", "or36", "or28"},
    {"or15", "tb22", "or37", "or29"}, {"or16", "tb23", "or38", "or30"},
};

struct Milestone {
    int bells;
    GameBlackboard::Item reward;
    const char* chest;
    const char* takenMark;
};

// The position here is the chest's bit in christmasRewardsTaken, so reordering the rows would hand
// a taken mark to another chest. The bar in showProgress also relies on the bells rising from row
// to row.
constexpr Milestone MILESTONES[]{
    {100, {CANBUY_JEWEL, 10}, "bt2", "or48"},  {1000, {CANBUY_COIN, 1000}, "bt3", "or49"},
    {2000, {CANBUY_JEWEL, 10}, "bt4", "or50"}, {4000, {CANBUY_COIN, 2000}, "bt5", "or51"},
    {8000, {CANBUY_JEWEL, 10}, "bt6", "or52"},
};

/// The editor animations of a chest.
enum ChestLook { LOCKED = 0, READY = 1, OPENED = 2 };

// Goes by the total bell count, whereas buy checks the current one. With a total of 1500 the first
// two chests are READY or OPENED and the other three LOCKED.
ChestLook lookOfChest(int chest) {
    const auto& data = GameData::getInstance();
    if (data.totalBellCount < MILESTONES[chest].bells)
        return LOCKED;
    return data.christmasRewardsTaken.test(chest) ? OPENED : READY;
}

// The type is an index into the list: 6 gives one debris, 7 to 15 give wingmen 0 to 8, so type 9
// is wingman 2. Type 5 and anything outside the list give empty goods.
Goods goodsOf(int propType) {
    using namespace PropKind;
    constexpr Goods GOODS_OF_TYPE[]{
        Goods::prop(FIRE), Goods::prop(MAX_FIRE), Goods::prop(BOMB), Goods::prop(SHIELD), Goods::prop(LIFE),
        Goods{},           Goods::debris(1),      Goods::wingman(0), Goods::wingman(1),   Goods::wingman(2),
        Goods::wingman(3), Goods::wingman(4),     Goods::wingman(5), Goods::wingman(6),   Goods::wingman(7),
        Goods::wingman(8),
    };
    return cc::valueOr(cc::findAt(GOODS_OF_TYPE, propType), Goods{});
}

/// Otherwise the next level picked on the map would start the event's battle.
void leaveEventMode() {
    GameData::getInstance().gameMode = BattleMode::Normal;
}

const RDChirstmasData& table() {
    return RunDataManager::table<RDChirstmasData>();
}

} // namespace

FormChristmasUI::FormChristmasUI(Parameters&& parameters) : Form(std::move(parameters)) {
    onBackKey([this] {
        leaveEventMode();
        close();
    });
    onClick(BACK_BUTTON, leaveEventMode);
    paraData();
    initUIInfo();
    refreshShop();
    showBells();
    showProgress();

    // The number is captured by value, because the loop variable is gone by the time a click
    // arrives.
    for (int slot = 0; slot < CHRISTMAS_SHOP_SLOTS; ++slot)
        onClick(SLOTS[slot].button, [this, slot] { buy(slot); });
    for (int chest = 0; chest < std::ssize(MILESTONES); ++chest)
        onClick(MILESTONES[chest].chest, [this, chest] { openChest(chest); });
    onClick(REFRESH_BUTTON, [this] {
        restock();
        // The count changes before refreshShop reads it, so that using up the last refresh hides
        // the button and starts the video offer at once.
        GameData::getInstance().setChirsShopRefCount(-1);
        refreshShop();
    });
    onClick("bt1", [] {
        GameData::getInstance().gameMode = BattleMode::Activity;
        openPopUp("gamein");
    });
    // Bells can change while another form is in front, so the counts and chests are drawn again;
    // the stock is left alone.
    onRefresh([this] {
        showBells();
        showProgress();
    });
    // A restock for a video leaves the refresh count as it is. The video also counts towards the
    // gift in FormGiftUI.
    video.onWatched([this] {
        GameData::getInstance().setWatchADCount(1);
        restock();
    });
}

// Appends to the stock without clearing it, so it must run once, while the stock is still empty.
// An empty saved text means that nothing has been drawn yet.
void FormChristmasUI::paraData() {
    const std::string& stored = GameData::getInstance().christmasItemIds;
    if (stored.empty())
        return refreshData(true);
    for (const std::string& number : Tools::split(stored, ","))
        stock.push_back(Tools::toInt(number));
}

void FormChristmasUI::refreshData(bool firstEver) {
    const auto rowAt = [](int row) { return StockRow{table().getPropType(row), table().getPropRate(row)}; };
    stock = drawChristmasStock(rowAt, firstEver);
    std::string stored;
    for (int row : stock)
        stored += (stored.empty() ? "" : ",") + std::to_string(table().getPropType(row));
    // Sold flags belong to slots, not to goods. Without the reset, new goods would appear as sold
    // in the slots bought from before.
    GameData::getInstance().resetChirsSold();
    GameData::getInstance().setChirtmasItemID(stored);
}

void FormChristmasUI::initUIInfo() {
    for (int slot = 0; slot < CHRISTMAS_SHOP_SLOTS; ++slot) {
        const ShopSlot& names = SLOTS[slot];
        const auto row = rowInSlot(slot);
        // The old picture has to go first, or each restock would lay another one on top. An empty
        // slot ends up with no picture and a blank price.
        if (auto* holder = control(names.picture))
            holder->removeAllChildren();
        if (row)
            addPicture(names.picture, table().getPropImage(*row));
        setText(names.price, row ? std::to_string(table().getBellNum(*row)) : "");
        const bool sold = GameData::getInstance().christmasSold.test(slot);
        show(names.soldMark, sold);
        show(names.button, !sold);
    }
}

// Gives nothing when the stock has no such slot or when its number is not a row of the table, so
// callers can use the result as a row without further checks.
std::optional<int> FormChristmasUI::rowInSlot(int slot) const {
    const int* row = cc::findAt(stock, slot);
    return row && *row >= 0 && *row < table().getRowCount() ? std::optional(*row) : std::nullopt;
}

// Does nothing for an empty or sold slot, and opens a pop-up instead when the current bells fall
// short of the price; a balance equal to the price is enough.
void FormChristmasUI::buy(int slot) {
    auto& data = GameData::getInstance();
    const auto row = rowInSlot(slot);
    if (!row || data.christmasSold.test(slot))
        return;
    const int price = table().getBellNum(*row);
    if (data.curBellCount < price) {
        openPopUp("sdj_dh");
        return;
    }
    const std::array bought{goodsOf(table().getPropType(*row))};
    // Read before the grant, which turns a new wingman into an unlocked one.
    const std::string arrived = describe(bought);
    grant(bought);
    data.setCurBellCount(-price);
    data.setChirsSold(slot);
    data.save(GameDataSaveType::CurrentBells);
    // Drawn only after the sold flag is set, since this is what swaps the slot's button for its
    // sold mark.
    initUIInfo();
    showBells();
    showArrivals("buyR", arrived);
}

void FormChristmasUI::restock() {
    refreshData(false);
    initUIInfo();
}

void FormChristmasUI::refreshShop() {
    const int left = GameData::getInstance().christmasRefreshesLeft;
    setFraction("tb30", left, REFRESHES_A_DAY);
    show(REFRESH_BUTTON, left > 0);
    if (left <= 0)
        showAd();
}

void FormChristmasUI::showAd() {
    // The callback requests the video when the offer asks for it; the restock itself waits for
    // onWatched.
    video.start([] { requestVideo(MovieType::ChristmasShop, {"watchAD", "watchChirsShopAD"}); });
}

void FormChristmasUI::showBells() {
    setText("tb12", GameData::getInstance().totalBellCount);
    setText("tb14", GameData::getInstance().curBellCount);
}

void FormChristmasUI::showProgress() {
    // The bar fills a fifth for each milestone reached, so that it stands at each chest once the chest can open.
    float reached = 0;
    for (int chest = 0; chest < std::ssize(MILESTONES); ++chest) {
        const ChestLook look = lookOfChest(chest);
        setLook(MILESTONES[chest].chest, look);
        show(MILESTONES[chest].takenMark, look == OPENED);
        reached += look == LOCKED ? 0 : 1;
    }
    // With two of the five milestones reached this gives 100 * 2 / 5 = 40 percent.
    setPercent("or5", 100 * reached / std::size(MILESTONES));
}

// Checks the look again, so a click on a locked or opened chest has no effect. The chest is
// recorded as taken before the reward is granted and shown.
void FormChristmasUI::openChest(int chest) {
    if (lookOfChest(chest) != READY)
        return;
    GameData::getInstance().setChirsReward(chest);
    showProgress();
    grantAndShowItem(MILESTONES[chest].reward.kind, MILESTONES[chest].reward.count);
}

} // namespace qor
