/*
 * Holds the money and parking rules that the hangar's forms share. Most of them work on the one
 * WingmanManager, so a change made by one form counts for the next that asks. A purchase here
 * takes the coins and counts the plane, but leaves the parking to the caller.
 */
#include "forms/menus/hangar/HangarRules.h"

#include "battle/effects/SoundManager.h"
#include "data/WingmanManager.h"
#include "data/util/Tools.h"
#include "forms/common/Navigation.h"

#include <utility>
#include <vector>

namespace qor {

namespace {

constexpr int COIN_RAIN_SECONDS = 300;
/// An empty slot as the search for the lowest plane sees it: above every level.
constexpr int EMPTY_LAST = WingmanManager::MAX_HANGAR_LEVEL + 1;

} // namespace

std::string wingmanCoinText(const bign& amount) {
    return Tools::integerStringWithDigitalUnit(Tools::digitalUnit(amount.toStr()));
}

bool hasWingmanCoins(const bign& amount) {
    return bign{WingmanManager::getInstance().wingmanCoin} >= amount;
}

void showHangarNotice(const std::string& layout) {
    closePopUp(layout);
    openPopUp(layout);
}

bool checkParkingRoom() {
    const bool full = WingmanManager::getInstance().isFunllParking();
    if (full)
        showHangarNotice("apron");
    return !full;
}

// Both checks come before any change, so a refusal costs nothing. Lack of coins is reported ahead
// of a full parking.
bool payForHangarPlane(int level) {
    auto& hangar = WingmanManager::getInstance();
    // Fixed before the purchase is counted, as the count can change the price.
    const bign price = hangar.bugGoldPriceAdd(level);
    if (!hasWingmanCoins(price)) {
        showHangarNotice("no_money");
        return false;
    }
    if (!checkParkingRoom())
        return false;
    SoundManager::playSound(SoundManager::SoundEffect::BuyPlane);
    hangar.setBuySmallAir(level - 1);
    hangar.save(GameDataSaveType::BuyCounts);
    hangar.subWingmanCoin(price);
    hangar.save(GameDataSaveType::WingmanCoin);
    return true;
}

// A slot with an unopened box is taken; only values below UNOPENED_BOX are empty.
std::optional<int> firstEmptySlot() {
    for (int slot = 0; slot < WingmanManager::PARKING_SLOTS; ++slot) {
        if (WingmanManager::getInstance().getParkingAirID(slot) < WingmanManager::UNOPENED_BOX)
            return slot;
    }
    return std::nullopt;
}

std::optional<ParkedPlane> planeToRecycle() {
    const auto& hangar = WingmanManager::getInstance();
    // The slots are listed backwards so that the highest one comes first among equals. If there
    // were four slots holding 2, 5, 2 and nothing, the list would be 36, 2, 5, 2; position 1 then
    // means slot 4 - 1 - 1 = 2.
    std::vector<int> lastSlotFirst;
    for (int slot = WingmanManager::PARKING_SLOTS - 1; slot >= 0; --slot) {
        const int level = hangar.getParkingAirID(slot);
        lastSlotFirst.push_back(level < WingmanManager::UNOPENED_BOX ? EMPTY_LAST : level);
    }
    int level = 0;
    int position = 0;
    Tools::findSmallNum(lastSlotFirst, level, position);
    // A box ranks below every plane, so one box anywhere comes out as the smallest and stops the
    // recycle.
    if (level == WingmanManager::UNOPENED_BOX || level == EMPTY_LAST)
        return std::nullopt;
    return ParkedPlane{level, WingmanManager::PARKING_SLOTS - 1 - position};
}

std::string parkedPlaneFrame(int level) {
    return "img/ce" + std::to_string(level) + ".png";
}

bign bestIncomeFor(int seconds) {
    const auto& hangar = WingmanManager::getInstance();
    return hangar.getGlod(hangar.bestAirID) * seconds;
}

bign coinRainAmount() {
    return bestIncomeFor(COIN_RAIN_SECONDS);
}

void payOfflineCoins() {
    auto& hangar = WingmanManager::getInstance();
    // The pending amount is zeroed as it is read, so a second call adds 0.
    hangar.addWingmanCoin(std::exchange(hangar.pendingOfflineCoins, 0));
    hangar.save(GameDataSaveType::WingmanCoin);
    hangar.setOnlineTime(static_cast<TimeStamp>(Tools::getCurrentTime()));
}

} // namespace qor
