/*
 * Keeps the balances of stars, coins and jewels and passes changes on to the open forms, and for
 * coins and jewels also to the task counters in GameData. Coins and jewels are stored masked at
 * each change, while stars wait in memory for save. The level awards and the price texts of the
 * store are worked out here too.
 */
#include "data/ECOManager.h"

#include "data/GameData.h"
#include "data/Products.h"
#include "data/util/Arithmetic.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/ui/UIManager.h"

#include <algorithm>

namespace {

struct Award {
    int perLevel;
    int base;
};

constexpr Award PLAIN_LEVEL_AWARD{.perLevel = 40, .base = 460};
/// Every fourth level pays more, whether a boss ends it or not.
constexpr Award BIG_LEVEL_AWARD{.perLevel = 100, .base = 1400};
constexpr int BIG_AWARD_LEVEL_PERIOD = 4;
constexpr int FIRST_WIN_AWARD = 1000;
constexpr int REPLAY_DIVISOR = 8;

void refresh(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        cc::UIManager::getInstance().callUIRefreshFunctionsWithName(name, true);
    }
}

int balanceAfter(int balance, int amount) {
    // Spending 50 from a balance of 30 leaves 0, and a gain past the int range stops at its limit.
    return std::max(0, qor::saturatingAdd(balance, amount));
}

} // namespace

ECOManager::ECOManager() {
    saved.declare(stars, "star", 0);
    saved.declareMasked(coins, "coin", 0, MaskSlot::Coin, NEVER_NEGATIVE);
    saved.declareMasked(jewels, "jewel", 0, MaskSlot::Jewel, NEVER_NEGATIVE);
    load();
}

void ECOManager::load() {
    saved.load();
}

void ECOManager::plusStars(int amount) {
    stars = qor::saturatingAdd(stars, amount);
    refresh({"updateStarsUI"});
}

void ECOManager::plusCoin(int amount) {
    saved.store(coins, balanceAfter(coins, amount));
    refresh({"updateCoinUI", "UpdateCoinUIU"});

    GameData& data = GameData::getInstance();
    // An amount of 0 must reach neither branch, because setDailyNumManager takes 0 as a reset of
    // the day's counter.
    if (amount > 0) {
        data.setDailyNumManager(DailyTaskType::GetCoin, amount);
    } else if (amount < 0) {
        // Saturating, since the negation of the smallest int does not fit an int.
        const int spent = qor::saturatingSubtract(0, amount);
        data.setDailyNumManager(DailyTaskType::CostCoin, spent);
        data.setAccCostCoinCount(spent);
    }
}

void ECOManager::plusJewel(int amount) {
    saved.store(jewels, balanceAfter(jewels, amount));
    refresh({"updateJewelUI", "UpdateJewelUIU"});

    // Only spending is counted; a jewel gain feeds no daily counter here.
    if (amount < 0) {
        const int spent = qor::saturatingSubtract(0, amount);
        GameData::getInstance().setDailyNumManager(DailyTaskType::CostJewel, spent);
        GameData::getInstance().setAccCostJewelCount(spent);
    }
}

void ECOManager::save(GameDataSaveType type) {
    // Other types need no work, as coins and jewels are stored when they change.
    if (type == GameDataSaveType::Stars) {
        saved.write(stars);
    }
}

bool ECOManager::canAfford(Currency currency, int amount) const {
    switch (currency) {
    case Currency::Coins: return coins >= amount;
    case Currency::Jewels: return jewels >= amount;
    case Currency::Debris: return GameData::getInstance().titanDebrisCount >= amount;
    }
    return false;
}

int ECOManager::getAwardCoin(int level, int difficulty) const {
    const Award& award = level % BIG_AWARD_LEVEL_PERIOD == 0 ? BIG_LEVEL_AWARD : PLAIN_LEVEL_AWARD;
    // Level 3 gives 3 * 40 + 460 = 580 and level 4 gives 4 * 100 + 1400 = 1800. The product is
    // taken in 64 bits so that saturate sees the true value.
    const int full = qor::saturate(std::int64_t{level} * award.perLevel + award.base);
    if (GameData::getInstance().getIsPassLevelMode(level, difficulty)) {
        // Integer division drops the rest: 580 becomes 72.
        return full / REPLAY_DIVISOR;
    }
    // Level 1 pays 1000 instead of its computed 500, but a replay still pays an eighth of the 500,
    // which is 62.
    return level == 1 ? FIRST_WIN_AWARD : full;
}

void ECOManager::loadPaymentPriceInfo() {
    for (const qor::Product::Row& product : qor::Product::CATALOGUE) {
        priceTexts[product.id] = std::to_string(product.priceInYuan) + "元";
    }
}

const std::string& ECOManager::getPaymentPriceByIndex(int productId) const {
    // Texts exist only after loadPaymentPriceInfo has run; until then a known product gives an
    // empty string too.
    return cc::orEmpty(cc::findIn(priceTexts, productId));
}
