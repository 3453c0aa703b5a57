#include "forms/menus/hangar/HangarRules.h"

#include "battle/effects/SoundManager.h"
#include "data/WingmanManager.h"
#include "data/util/Tools.h"
#include "forms/common/Navigation.h"

#include <utility>

namespace qor {

namespace {

constexpr int COIN_RAIN_SECONDS = 300;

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

bool payForHangarPlane(int level) {
    auto& hangar = WingmanManager::getInstance();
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

std::optional<int> firstEmptySlot() {
    for (int slot = 0; slot < WingmanManager::PARKING_SLOTS; ++slot) {
        if (WingmanManager::getInstance().getParkingAirID(slot) < WingmanManager::UNOPENED_BOX)
            return slot;
    }
    return std::nullopt;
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
    hangar.addWingmanCoin(std::exchange(hangar.pendingOfflineCoins, 0));
    hangar.save(GameDataSaveType::WingmanCoin);
    hangar.setOnlineTime(static_cast<TimeStamp>(Tools::getCurrentTime()));
}

} // namespace qor
