/*
 * Reads and raises one upgrade value of one plane. A row of rules for each kind holds the limit,
 * the progress array, the setter and the cost getters as member pointers, so the methods run the
 * same code for every kind. The values themselves stay in GameData, and a track is just a plane
 * and a kind.
 */
#include "forms/menus/upgrades/PlaneTrack.h"

#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/tables/RDAirIDData.h"
#include "data/tables/RDAirIDData2.h"
#include "data/tables/RunDataManager.h"
#include "qorCore/component/base/Lookup.h"

namespace qor {

namespace {

constexpr int ONE_MORE = -1;

struct Rules {
    int maximum;
    GuardedArray<int, PLANE_COUNT> PlayerProgress::*values;
    void (GameData::*set)(int plane, int value);
    const std::vector<UpgradeCost>& (RDAirIDData::*costs)(int plane) const;
    const std::vector<int>& (RDAirIDData2::*redPointCoins)(int plane) const;
};

/// By kind.
constexpr Rules RULES[]{
    {MAX_LEVEL_LIMIT, &PlayerProgress::planeLevelLimit, &GameData::setLevelLimit, &RDAirIDData::getLevelCost,
     &RDAirIDData2::getLevelCost},
    {MAX_POWER_LEVEL, &PlayerProgress::planePowerLevel, &GameData::setPowerLevel, &RDAirIDData::getPowerCost,
     &RDAirIDData2::getPowerCost},
    {MAX_DODGE_LEVEL, &PlayerProgress::planeDodgeLevel, &GameData::setDodgeLevel, &RDAirIDData::getDodgeCost, nullptr},
};

const Rules& rulesOf(PlaneTrack::Kind kind) {
    // The kind is the index, so the rows of RULES must keep the order of the enum: Level, Power,
    // Dodge.
    return RULES[static_cast<int>(kind)];
}

} // namespace

int PlaneTrack::value() const {
    return (GameData::getInstance().*rulesOf(kind).values)[plane];
}

bool PlaneTrack::isFull() const {
    // The unreleased plane has a limit of 0, so it is full from value 0 on and gets neither a step
    // nor a red point.
    return value() >= (plane == UNRELEASED_PLANE ? 0 : rulesOf(kind).maximum);
}

const UpgradeCost* PlaneTrack::nextStep() const {
    const auto& costs = (RunDataManager::table<RDAirIDData>().*rulesOf(kind).costs)(plane);
    return isFull() ? nullptr : RDAirIDData::findStep(costs, value());
}

bool PlaneTrack::hasRedPoint() const {
    const auto coinsOf = rulesOf(kind).redPointCoins;
    // Dodge has no coin list, and so never a red point.
    if (!coinsOf || isFull() || !GameData::getInstance().planeUnlocked.test(plane))
        return false;
    const int* coins = cc::findAt((RunDataManager::table<RDAirIDData2>().*coinsOf)(plane), value());
    return coins && ECOManager::getInstance().coins >= *coins;
}

void PlaneTrack::raise() const {
    (GameData::getInstance().*rulesOf(kind).set)(plane, ONE_MORE);
}

} // namespace qor
