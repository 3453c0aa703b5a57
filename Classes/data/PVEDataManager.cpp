/*
 * Ties the saved PvP members to their keys through `saved`, which then carries each setter's
 * change to both member and save. The constructor must declare the fields before `load` can fill
 * them; `load` then names a player who has none. Stars decide the rank: the tier is worked out
 * from them and stored beside them.
 */
#include "data/PVEDataManager.h"

#include "data/GameData.h"
#include "data/util/Arithmetic.h"
#include "data/util/Tools.h"
#include "qorCore/component/ui/UIManager.h"

#include <algorithm>
#include <array>

namespace {

/// The stars with which each tier begins.
constexpr std::array TIER_STARS{0, 1, 5, 9, 13, 18, 23};

constexpr int FIRST_NAME_NUMBER = 10000;
constexpr int NAME_NUMBERS = 89999;

} // namespace

// The texts are the keys of existing saves, so renaming one loses its stored value. Coins go
// without `NEVER_NEGATIVE` because their balance may drop below 0.
PVEDataManager::PVEDataManager() {
    constexpr auto STRICT = SavedFields::StrayBits::Malformed;
    saved.declare(userName, "username", "");
    saved.declare(pvpVersion, "pvpversion", 1);
    saved.declare(winCount, "pvpwincount", 0, NEVER_NEGATIVE);
    saved.declare(totalCount, "pvptotalcount", 0, NEVER_NEGATIVE);
    saved.declare(firstPlaceCount, "pvp1stcount", 0, NEVER_NEGATIVE);
    saved.declare(winStreak, "keypvp3win", 0, NEVER_NEGATIVE);
    saved.declareMasked(pvpCoin, "pvpcoin", 0, MaskSlot::PvpCoin);
    saved.declare(pvpStar, "pvpstar", 0);
    saved.declare(pvpRank, "pvpRank", 0);
    saved.declare(pvpExit, "pvpexit", false);
    saved.declareBits(rankRewards, "getrankreward", "0", STRICT);
    saved.declareBits(rewardsTaken, "getreceivereward", "0", STRICT);
    saved.declareBits(shopSlotsSold, "buypvpitem", "0", STRICT);
    saved.declare(shopItemIds, "pvpshopitemid", "");
    saved.declareTime(shopTime, "pvpshoptime");
    saved.declare(shopAdCount, "pvpshopadc", 0, NEVER_NEGATIVE);
    saved.declareMasked(mineLevel, "mintlevel", 0, MaskSlot::MineLevel, NEVER_NEGATIVE, SavedFields::Reroll::No);
    saved.declareTime(mineTime, "minttime");
    saved.declare(mineUpgradeCount, "upgradeMintc", 0, NEVER_NEGATIVE);
    saved.declare(mineTotalCoin, "minetotalcoin", 0, NEVER_NEGATIVE);
    saved.declare(supplyPackOnOffer, "keybuyspack", false);
    saved.declareTime(supplyPackTime, "keysupplytime");
}

void PVEDataManager::load() {
    saved.load();
    // Must follow the loading, or the name would still be empty and a known player would be
    // renamed.
    createRandomName();
}

std::string PVEDataManager::randomName() {
    return "Player_" + std::to_string(qor::Tools::nextValue(NAME_NUMBERS, FIRST_NAME_NUMBER));
}

void PVEDataManager::createRandomName() {
    if (userName.empty()) {
        setUserName(randomName());
        // Writes into GameData, so that has to be loaded first.
        GameData::getInstance().setNewUserLog(true);
    }
}

void PVEDataManager::plusPvpCoin(int amount) {
    saved.add(pvpCoin, amount);
    // Comes after the addition, so that the refreshed screens read the new balance.
    cc::UIManager::getInstance().callUIRefreshFunctionsWithName("updatePvpCoinUI", true);
}

void PVEDataManager::plusPvpStar(int amount) {
    saved.store(pvpStar, std::max(0, qor::saturatingAdd(pvpStar, amount)));
    // `getPvpRank` reads `pvpStar`, so the stars must be stored before the tier.
    saved.store(pvpRank, getPvpRank().tier);
}

PVEDataManager::Rank PVEDataManager::getPvpRank() const {
    const int stars = std::max(pvpStar, 0);
    // Finds the first tier that begins above the stars and steps back one. With 10 stars that is
    // 13, then 9: tier 3 with 1 star in it. From 23 stars on, the step back from the end gives
    // tier 6. Stars are at least 0 and the table begins with 0, so the step never leaves it.
    const auto tier = std::ranges::upper_bound(TIER_STARS, stars) - 1;
    return {static_cast<int>(tier - TIER_STARS.begin()), stars - *tier};
}

float PVEDataManager::getPvpWinRate() const {
    // `100.0` makes the division a floating-point one: 3 wins in 8 races give 37.5. Before the
    // first race the rate is 0.
    return totalCount == 0 ? 0 : static_cast<float>(winCount * 100.0 / totalCount);
}

void PVEDataManager::setUserName(const std::string& name) {
    saved.store(userName, name);
}

void PVEDataManager::setPvpWinCount(int amount) {
    saved.addOrReset(winCount, amount);
}

// Reset this together with the win count: 4 old wins over 1 new race would give a rate of 400.
void PVEDataManager::setPvpTotalCount(int amount) {
    saved.addOrReset(totalCount, amount);
}

void PVEDataManager::setPvp1stCount() {
    saved.add(firstPlaceCount, 1);
}

void PVEDataManager::setUpdateMintC() {
    saved.add(mineUpgradeCount, 1);
}

void PVEDataManager::setMintLevel() {
    saved.add(mineLevel, 1);
}

void PVEDataManager::setPvpShopAdCount(int amount) {
    saved.add(shopAdCount, amount);
}

void PVEDataManager::setMineCoinCount(int amount) {
    saved.add(mineTotalCoin, amount);
}

void PVEDataManager::setPvp3Win(int amount) {
    saved.add(winStreak, amount);
}

void PVEDataManager::setPvpVersion(int value) {
    saved.store(pvpVersion, value);
}

void PVEDataManager::setPvpExit(bool value) {
    saved.store(pvpExit, value);
}

void PVEDataManager::setBuySupplyPack(bool value) {
    saved.store(supplyPackOnOffer, value);
}

void PVEDataManager::setPvpItemID(const std::string& value) {
    saved.store(shopItemIds, value);
}

void PVEDataManager::setMintTime(qor::TimeStamp seconds) {
    saved.storeTime(mineTime, seconds);
}

void PVEDataManager::setPvpShopTime(qor::TimeStamp seconds) {
    saved.storeTime(shopTime, seconds);
}

void PVEDataManager::setSpupplyPTime(qor::TimeStamp seconds) {
    saved.storeTime(supplyPackTime, seconds);
}

// The tiers 0 to 6 of `TIER_STARS` fill the seven bits exactly, so another tier needs wider sets
// here and in `rewardsTaken`.
void PVEDataManager::setRankReward(int tier) {
    saved.setBit(rankRewards, tier);
}

void PVEDataManager::setReceiveReward(int tier) {
    saved.setBit(rewardsTaken, tier);
}

void PVEDataManager::setBuyPvpItem(int slot) {
    saved.setBit(shopSlotsSold, slot);
}

void PVEDataManager::resetRankReward() {
    saved.clearBits(rankRewards);
}

void PVEDataManager::resetReceiveReward() {
    saved.clearBits(rewardsTaken);
}

void PVEDataManager::resetBuyPvpItem() {
    saved.clearBits(shopSlotsSold);
}
