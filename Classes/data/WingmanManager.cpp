// What WingmanManager saves, and the wingman collection. The hangar's rules are in WingmanManagerHangar.cpp.

#include "data/WingmanManager.h"

#include "data/ECOManager.h"
#include "data/Milestones.h"
#include "data/tables/RDWingmanIDData.h"
#include "data/tables/RunDataManager.h"
#include "data/util/Tools.h"
#include "qorCore/component/base/Lookup.h"

#include <algorithm>

namespace {

// Applied when the store is read: a saved limit outside this range is pulled to the nearer end.
constexpr CounterBounds LEVEL_LIMIT{1, MAX_LEVEL_LIMIT};
constexpr CounterBounds HANGAR_LEVEL{1, WingmanManager::MAX_HANGAR_LEVEL};

} // namespace

// Only ties members to their keys; nothing is read here. Until `load` runs, the members keep the
// initial values given in the class.
WingmanManager::WingmanManager() {
    saved.declare(leftWingmanID, "isuseleftwingman", 0);
    saved.declare(rightWingmanID, "isuserightwingman", 0);
    for (int wingman = 0; wingman < WINGMAN_COUNT; ++wingman) {
        saved.declare(wingmanLevelLimit[wingman], getWingmanLevelLimitKey(wingman), 1, LEVEL_LIMIT);
        saved.declare(wingmanLevelCount[wingman], getWingmanLevelCountKey(wingman), 0, NEVER_NEGATIVE);
    }
    saved.declareBits(wingmanUnlocked, "wingmanunclockstatus", "0000000001");
    declareHangarKeys();
    declareParkingKeys();
}

void WingmanManager::declareHangarKeys() {
    saved.declare(canWatchAd, "iscanwatchad", true);
    saved.declare(ufoType, "ufotype", 3);
    // The bounds matter beyond this field: the best level selects a row of the hangar table, and
    // after loading it is a level from 1 to 35 whatever the save held.
    saved.declareMasked(bestAirID, "bestairid", 1, MaskSlot::BestHangarLevel, HANGAR_LEVEL);
    saved.declare(wingmanCoin, "wingmancoin", "1000");
    saved.declareList(buyCounts, "smallairbuycount", 0);
    saved.declare(speeding, "isspeeding", false);
    saved.declareTime(speedStartTime, "speedretime");
    saved.declare(adSpeedCount, "adspeedtimecount", 0, NEVER_NEGATIVE);
    saved.declareTime(adBuyTime, "adbuyairplanetime");
    saved.declareTime(onlineTime, "onlinetime");
    saved.declareTime(ufoTime, "ufotime");
    saved.declareMasked(singleDrawCount, "1draw", 0, MaskSlot::SingleDraws, NEVER_NEGATIVE);
    saved.declareMasked(tenDrawCount, "10draw", 0, MaskSlot::TenDraws, NEVER_NEGATIVE);
    saved.declare(ufoAirCount, "ufoaircount", 0, NEVER_NEGATIVE);
}

void WingmanManager::declareParkingKeys() {
    // Slots the saved text does not reach become EMPTY_SLOT, so a short list still fills the whole
    // parking.
    const auto decodeLevels = [this](const std::string& text) {
        SavedFields::decodeList(text, {parking.begin(), parking.end()}, EMPTY_SLOT);
    };
    const auto encodeLevels = [this] {
        std::vector<int> levels(parking.begin(), parking.end());
        // An unopened box is saved as an empty slot and so is gone after a restart. The
        // replacement works on a copy, so the box stays in memory: slots 0, 5, -1 are written as
        // "-1,5,-1,".
        std::ranges::replace(levels, UNOPENED_BOX, EMPTY_SLOT);
        return SavedFields::encodeList(levels);
    };
    saved.declareText(&parking, "prakingairid", decodeLevels, encodeLevels);

    const auto decodeFlags = [this](const std::string& text) {
        const std::vector<std::string> pieces = qor::Tools::componentsSeparatedByString(text, ",");
        // Runs over the slots, not the pieces: surplus pieces are ignored, and a slot without a
        // piece is not running. The word "false" is understood here, though `encodeFlags` writes
        // only 0 and 1.
        for (int slot = 0; slot < PARKING_SLOTS; ++slot) {
            parkingIsRun[slot] = cc::hasIndex(pieces, slot) && pieces[slot] != "0" && pieces[slot] != "false";
        }
    };
    const auto encodeFlags = [this] {
        return SavedFields::encodeList(std::vector<int>(parkingIsRun.begin(), parkingIsRun.end()));
    };
    saved.declareText(&parkingIsRun, "parkingisrun", decodeFlags, encodeFlags);
}

// GameData has to be loaded before this because the masked fields, such as the best level, are
// unmasked with offsets that it holds.
void WingmanManager::load() {
    loadHangarTable();
    saved.load();
    wingmanCoin = bign{wingmanCoin}.toStr(); // The forms show this text as it stands.
}

void WingmanManager::save(GameDataSaveType type) {
    using enum GameDataSaveType;
    // Writes the field when its own part is asked for, or when the whole hangar is. Fields listed
    // under Hangar have no part of their own and are written only with the whole.
    const auto writeIf = [&](GameDataSaveType part, const auto& field) {
        if (type == part || type == Hangar) {
            saved.write(field);
        }
    };
    writeIf(BuyCounts, buyCounts);
    writeIf(Parking, parking);
    writeIf(RunFlags, parkingIsRun);
    writeIf(WingmanCoin, wingmanCoin);
    writeIf(BestAir, bestAirID);
    writeIf(Hangar, speeding);
    writeIf(Hangar, speedStartTime);
    writeIf(Hangar, canWatchAd);
    writeIf(Hangar, ufoType);
    // The speed-up count is not covered by Hangar. Whoever changes it must save with SpeedUpCount,
    // even if a Hangar save follows.
    if (type == SpeedUpCount) {
        saved.write(adSpeedCount);
    }
}

std::string WingmanManager::getWingmanLevelLimitKey(int wingman) {
    return "wingmanlevellimit" + std::to_string(wingman);
}

std::string WingmanManager::getWingmanLevelCountKey(int wingman) {
    return "wingmanlevelcount" + std::to_string(wingman);
}

void WingmanManager::setLeftWingmanID(int wingman) {
    saved.store(leftWingmanID, wingman);
}

void WingmanManager::setRightWingmanID(int wingman) {
    saved.store(rightWingmanID, wingman);
}

// Here -1 raises the limit by one, while in `setWingmanLevelCount` -1 takes one away. Do not swap
// the two conventions.
void WingmanManager::setWingmanLevelLimit(int wingman, int value) {
    saved.storeOrIncrement(wingmanLevelLimit[wingman], value);
}

void WingmanManager::setWingmanLevelCount(int wingman, int amount) {
    saved.add(wingmanLevelCount[wingman], amount);
}

// An index outside the collection is ignored. The milestone receives the total number of unlocked
// wingmen, not the index of the new one.
void WingmanManager::setWingmanUnclock(int wingman) {
    if (wingmanUnlocked.contains(wingman)) {
        saved.setBit(wingmanUnlocked, wingman);
        reportMilestone(Milestone::WingmenOwned, wingmanUnlocked.count());
    }
}

std::vector<int> WingmanManager::getWingmanUnclock() const {
    return wingmanUnlocked.indices();
}

int WingmanManager::getMaxWMCount() const {
    return static_cast<int>(std::ranges::count(wingmanLevelLimit, MAX_LEVEL_LIMIT));
}

// Only answers the question; neither coins nor level count are spent. A step missing from either
// table column gives a null pointer and so false, and the null tests must stay ahead of the
// comparisons that dereference them.
bool WingmanManager::wmUpgrade(int wingman, int step) const {
    const auto& wingmen = qor::RunDataManager::table<qor::RDWingmanIDData>();
    const int* count = cc::findAt(wingmen.getUpgradeCount(wingman), step);
    const int* cost = cc::findAt(wingmen.getUpgradeCost(wingman), step);
    return count && cost && wingmanLevelCount[wingman] >= *count && ECOManager::getInstance().coins >= *cost;
}
