// The rules of the hangar's merge-and-fly game.

#include "data/WingmanManager.h"

#include "data/util/Arithmetic.h"
#include "data/util/Csv.h"
#include "data/util/Tools.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/base/Log.h"

#include <algorithm>

// The values are cell positions within a row of the table, so they must follow the file's layout.
// Positions 2 and 4 are not read. A new column beyond 12 also needs a higher HANGAR_TABLE_COLUMNS.
enum class WingmanManager::Column {
    PriceGrowth = 0, ///< In thousandths.
    BasePrice = 1,
    Income = 3,
    SellPrice = 5,
    Speed = 6,
    GiftLevel = 7,
    ShopLevel = 8,
    QuickBuyLevel = 9,
    VideoLevel = 10,
    UnlockCoins = 11,
    KingGiftLevel = 12,
};

namespace {

constexpr const char* HANGAR_TABLE_FILE = "car.csv";
constexpr std::size_t HANGAR_TABLE_COLUMNS = 13;

// Each multiplication by a growth in thousandths adds this many decimals, which `bugGoldPriceAdd`
// cuts off again.
constexpr std::size_t GROWTH_DECIMALS = 3;
/// Prices stop rising here, far beyond any purse, so that their digits fit a bign.
constexpr int MOST_PRICE_STEPS = 2000;
constexpr int FIRST_LEVEL_WITH_VIDEO_PLANES = 6;
constexpr int LAST_LEVEL_WITH_FIXED_GIFTS = 7;

constexpr int SINGLE_DRAW_PRICE = 200'000;
constexpr int SINGLE_DRAW_EXPONENT = 2;
constexpr int TEN_DRAW_PRICE = 900'000;
constexpr int TEN_DRAW_EXPONENT = 6;

// Row 0 of the table is no level, so it is shut out here along with everything above 35.
bool isHangarLevel(int level) {
    return level >= 1 && level <= WingmanManager::MAX_HANGAR_LEVEL;
}

/// What a number below 0 reads as where 0 would be a gift: a price or a goal out of reach of any purse, and a growth
/// that keeps the price as it is.
constexpr const char* OUT_OF_REACH = "1000000000000000000000000000000000000000000000000000000000000";
constexpr const char* NO_GROWTH = "1000";

/// Every number of the table is a price, an amount, a speed or a level: a minus sign would make a purchase pay. Each
/// reads as its column's miss value.
void refuseNegatives(std::vector<std::vector<std::string>>& table, const std::vector<std::string>& misses) {
    int refused = 0;
    for (auto& row : table) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            // Looks at the text instead of parsing it, so numbers too long for an int are covered
            // as well. A "-5" becomes OUT_OF_REACH as a base price, "1000" as a growth and "0" as
            // an income.
            if (row[column].starts_with('-')) {
                row[column] = column < misses.size() ? misses[column] : "0";
                ++refused;
            }
        }
    }
    if (refused > 0) {
        tessel::log("%s has %d numbers below 0: prices and goals read as out of reach, growths as none and the rest "
                    "as 0",
                    HANGAR_TABLE_FILE, refused);
    }
}

} // namespace

void WingmanManager::loadHangarTable() {
    const qor::Csv file{HANGAR_TABLE_FILE};
    hangarTable.clear();
    for (const qor::Row& row : file.getRows()) {
        hangarTable.push_back(row.cells);
    }
    // One entry per column, "0" unless set otherwise below. For a price or a goal, 0 would be
    // free, hence the exceptions.
    std::vector<std::string> misses(HANGAR_TABLE_COLUMNS, "0");
    for (const Column price : {Column::BasePrice, Column::UnlockCoins})
        misses[static_cast<std::size_t>(price)] = OUT_OF_REACH;
    misses[static_cast<std::size_t>(Column::PriceGrowth)] = NO_GROWTH;
    refuseNegatives(hangarTable, misses);
    const auto isShort = [](const auto& cells) { return cells.size() < HANGAR_TABLE_COLUMNS; };
    // Level 35 sits in row 35, so 36 rows are needed; with exactly 35 the last level is missing.
    // The table is used even when incomplete.
    if (std::ssize(hangarTable) <= MAX_HANGAR_LEVEL || std::ranges::any_of(hangarTable, isShort)) {
        tessel::log("%s is incomplete; what it lacks reads as 0. %s", HANGAR_TABLE_FILE, file.getError().c_str());
    }
}

// Never returns null: a bad level, a missing row and a missing cell all give "0". Otherwise the
// pointer leads into `hangarTable` and is valid only until the table is loaded again.
const char* WingmanManager::cell(int level, Column column) const {
    const auto* row = isHangarLevel(level) ? cc::findAt(hangarTable, level) : nullptr;
    const std::string* text = row ? cc::findAt(*row, static_cast<int>(column)) : nullptr;
    return text ? text->c_str() : "0";
}

int WingmanManager::number(int level, Column column) const {
    return qor::Tools::toInt(cell(level, column));
}

bign WingmanManager::bugGoldPrice(int level) const {
    return cell(level, Column::BasePrice);
}

// Computes base price times growth to the power of the purchases in whole numbers, then drops
// three digits per purchase, so rounding down happens once, at the end. Base 100, growth 1070 and
// 2 purchases give 114490000; without its last 6 digits that is 114. When no digits are left, the
// price is "0".
std::string WingmanManager::bugGoldPriceAdd(int level) const {
    if (!isHangarLevel(level)) {
        return "0";
    }
    const int purchases = std::clamp(buyCounts[level - 1], 0, MOST_PRICE_STEPS);
    const std::string scaled = (bugGoldPrice(level) * bign{cell(level, Column::PriceGrowth)}.pow(purchases)).toStr();
    const std::size_t decimals = GROWTH_DECIMALS * purchases;
    return scaled.size() > decimals ? scaled.substr(0, scaled.size() - decimals) : "0";
}

bign WingmanManager::getGlod(int level) const {
    return cell(level, Column::Income);
}

// Depends on the `speeding` flag alone; the time left is not looked at here.
bign WingmanManager::getCoinNum(int level) const {
    return getGlod(level) * (speeding ? 2 : 1);
}

bign WingmanManager::getSellPrice(int level) const {
    return cell(level, Column::SellPrice);
}

int WingmanManager::getSpeed(int level) const {
    return number(level, Column::Speed);
}

int WingmanManager::ADBuyAirID(int level) const {
    return number(level, Column::VideoLevel);
}

int WingmanManager::getShopCanBuyAirplaneID() const {
    return number(bestAirID, Column::ShopLevel);
}

int WingmanManager::quickBuyAirID() const {
    const int level = number(bestAirID, Column::QuickBuyLevel);
    tessel::log("bestID:%d,canBuyID:%d", bestAirID, level);
    return level;
}

bign WingmanManager::getUnlcokCoin() const {
    return cell(bestAirID, Column::UnlockCoins);
}

void WingmanManager::dropGiftAirID(int slot, bool king) {
    if (!parking.contains(slot)) {
        return;
    }
    const int level = number(bestAirID, king ? Column::KingGiftLevel : Column::GiftLevel);
    // With a best level up to 7, an even one, or a king gift, the table's level is parked as it
    // is. Best level 8 is therefore fixed, while 9 goes through `nextValue`.
    const bool mayBeBetter = !king && bestAirID > LAST_LEVEL_WITH_FIXED_GIFTS && bestAirID % 2 != 0;
    parking[slot] = mayBeBetter ? qor::Tools::nextValue(2, level) : level;
}

// Changes memory only; `save` with BestAir or Hangar makes it last. A given level is stored
// without a cap and leaves `canWatchAd` alone.
void WingmanManager::setBestAirID(int level) {
    if (level > 0) {
        bestAirID = level;
        return;
    }
    // Capping before adding keeps 35 at 35. Going from 5 to 6 turns `canWatchAd` on, and the |=
    // means that a later rise cannot turn it off.
    bestAirID = std::min(bestAirID, MAX_HANGAR_LEVEL - 1) + 1;
    canWatchAd |= bestAirID >= FIRST_LEVEL_WITH_VIDEO_PLANES;
}

// Parked levels are not clamped when they are loaded, so the upper bound is applied here.
// EMPTY_SLOT and UNOPENED_BOX pass through unchanged.
int WingmanManager::getParkingAirID(int slot) const {
    return std::min(parking[slot], MAX_HANGAR_LEVEL);
}

bool WingmanManager::isFunllParking() const {
    // Only a negative entry is free; an unopened box, being 0, occupies its slot.
    return std::ranges::none_of(parking, [](int level) { return level < UNOPENED_BOX; });
}

void WingmanManager::setBuySmallAir(int index) {
    int& count = buyCounts[index];
    // Raises the next price from `bugGoldPriceAdd`. Wrapping to a negative count would be clamped
    // to 0 there and bring back the base price, so the sum saturates.
    count = qor::saturatingAdd(count, 1);
}

void WingmanManager::addWingmanCoin(const bign& amount) {
    setWingmanCoin(bign{wingmanCoin} + amount);
}

void WingmanManager::subWingmanCoin(const bign& amount) {
    setWingmanCoin(bign{wingmanCoin} - amount);
}

void WingmanManager::setWingmanCoin(const bign& value) {
    wingmanCoin = value.toStr();
    // Comes after the assignment because the refreshed forms read the new text.
    cc::UIManager::getInstance().callUIRefreshFunctions(true);
}

bign WingmanManager::get1DrawPrice() const {
    // The first draw costs 200,000; after two draws it is 3 squared times that, 1,800,000. Adding
    // 1 after the conversion to bign means a count at the int limit cannot overflow.
    return (bign{singleDrawCount} + 1).pow(SINGLE_DRAW_EXPONENT) * SINGLE_DRAW_PRICE;
}

bign WingmanManager::get10DrawPrice() const {
    // Rises far more steeply than the single draw: 900,000 at first, then 64 times that,
    // 57,600,000, after one ten-draw.
    return (bign{tenDrawCount} + 1).pow(TEN_DRAW_EXPONENT) * TEN_DRAW_PRICE;
}

void WingmanManager::set1DrawCount() {
    saved.add(singleDrawCount, 1);
}

void WingmanManager::set10DrawCount() {
    saved.add(tenDrawCount, 1);
}

void WingmanManager::setUfoAirCount(int amount) {
    saved.add(ufoAirCount, amount);
}

void WingmanManager::setAdBuyTime(qor::TimeStamp seconds) {
    saved.storeTime(adBuyTime, seconds);
}

void WingmanManager::setOnlineTime(qor::TimeStamp seconds) {
    saved.storeTime(onlineTime, seconds);
}

void WingmanManager::setUFOTime(qor::TimeStamp seconds) {
    saved.storeTime(ufoTime, seconds);
}

bool WingmanManager::wmShopAD() const {
    return qor::Tools::secondsSince(adBuyTime) >= VIDEO_PLANE_WAIT_SECONDS;
}

int WingmanManager::timeRemaining() const {
    // The counted speed-ups form one window from the start time: with a count of 2 it lasts 300 s,
    // so 200 are left after 100. The product is 64-bit because the count may be large.
    return qor::Tools::secondsLeft(speedStartTime, std::int64_t{SPEED_UP_SECONDS} * adSpeedCount);
}
