/*
 * Moves the player's progress between the local game data and the cloud, with `StorageDataKit` as
 * the form in between. On the way in, `loadingServeData` configures the client, registers the
 * device if needed and pulls the save into `kit`; the full kit reaches the game data only through
 * `syncCloudToLocal`. On the way out, `buildUserDefaultInfoJson` collects the same values from
 * `GameData`, `ECOManager` and `WingmanManager`. A new value has to be added to both directions,
 * or it is lost in one of them.
 */
#include "app/online/DataServerManager.h"

#include "app/GameSettings.h"
#include "app/host/Host.h"
#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/WingmanManager.h"
#include "qorCore/component/base/CallIfSet.h"
#include "tessel/storage/KeyValueStore.h"

namespace qor {

namespace {

/// A restored player who is past these need not fly them again.
constexpr int OPENING_LEVELS = 2;

// The app key is part of the name, so a changed key makes the device register again.
std::string registeredKey() {
    return "id_" + GameSettings::current().appKey + "_registered";
}

// Ship counts are restored for locked planes too; the limit and levels only for unlocked ones. A
// plane that is locked in the kit is not locked again here.
void restorePlanes(const StorageDataKit& kit) {
    auto& data = GameData::getInstance();
    for (int id = 0; id < PLANE_COUNT; ++id) {
        const StorageDataKit::Plane& plane = kit.planes[id];
        data.addPlaneShipCount(id, plane.ships);
        if (!plane.unlocked)
            continue;
        data.setPlaneUnclock(id);
        data.setLevelLimit(id, plane.levelLimit);
        data.setPowerLevel(id, plane.powerLevel);
        data.setDodgeLevel(id, plane.dodgeLevel);
    }
}

void restoreWingmen(const StorageDataKit& kit) {
    auto& hangar = WingmanManager::getInstance();
    for (int id = 0; id < WINGMAN_COUNT; ++id) {
        // Outside the check, so a wingman that is still locked keeps its count as well.
        hangar.setWingmanLevelCount(id, kit.wingmen[id].levelCount);
        if (kit.wingmen[id].unlocked) {
            hangar.setWingmanUnclock(id);
            hangar.setWingmanLevelLimit(id, kit.wingmen[id].levelLimit);
        }
    }
}

// Only marks what the kit has as done. Rewards and victories that the player already has locally
// are not taken back, and the jewels of a fight are set only if it was passed.
void restoreBosses(const StorageDataKit& kit) {
    auto& data = GameData::getInstance();
    for (int boss = 0; boss < BOSS_COUNT; ++boss) {
        if (kit.bosses[boss].rewardTaken)
            data.setIsGetBossReward(boss);
        for (int difficulty = 0; difficulty < Difficulty::COUNT; ++difficulty) {
            if (kit.bosses[boss].passed[difficulty]) {
                data.setIsPassBossMode(boss, difficulty);
                data.setBossDiffModeGetJewel(boss, difficulty, kit.bosses[boss].jewels[difficulty]);
            }
        }
    }
}

} // namespace

void DataServerManager::loadingServeData(bool wanted) {
    if (!wanted)
        return;
    registerUser();
    // Runs only after a new registration. On a registered device `registerUserCallback` pulls by
    // itself, so there is one pull either way. The lambda holds `this`, so the manager must
    // outlive the reply.
    registerUserCallback([this](bool ok) {
        if (ok) {
            // Stored before the pull, so a pull that fails does not lead to a second registration.
            // A failed registration stores nothing, and the next call tries again.
            tessel::KeyValueStore::instance().setBool(registeredKey(), true);
            pullCloudData();
        }
    });
}

void DataServerManager::registerUser() {
    const auto& settings = GameSettings::current();
    initConfig(settings.appId, settings.appKey, "qor", "", DEFAULT_LANGUAGE, settings.serviceUrl, false);
}

void DataServerManager::registerUserCallback(std::function<void(bool)> done) {
    if (tessel::KeyValueStore::instance().getBool(registeredKey()))
        pullCloudData();
    else
        registerUserInfo([done](bool ok, Text) { cc::callIfSet(done, ok); });
}

void DataServerManager::pullCloudData() {
    pullUserDefaultData([this](bool ok, Text, Text text) {
        // On failure `kit` keeps what it held before.
        if (!ok) {
            if (Host::current().isLogin())
                Host::current().logout();
            return;
        }
        kit = parseUserDefaultInfo(text);
        // With a saved top level of 3, levels 1 and 2 are marked as passed; with 2 or less the
        // loop does not run at all.
        for (int level = 1; level <= OPENING_LEVELS && kit.topLevel > OPENING_LEVELS; ++level)
            GameData::getInstance().setIsPassLevelMode(level, Difficulty::NORMAL);
        GameData::getInstance().setIsFirstLoginFB();
    });
}

std::string DataServerManager::buildUserDefaultInfoJson() {
    const auto& data = GameData::getInstance();
    const auto& hangar = WingmanManager::getInstance();
    // Designated initialisers must follow the order in which `StorageDataKit` declares its
    // members. The arrays are filled below.
    StorageDataKit now{.topLevel = data.topLevel,
                       .coins = ECOManager::getInstance().coins,
                       .jewels = ECOManager::getInstance().jewels,
                       .titanDebris = data.titanDebrisCount,
                       .normalBoxes = data.normalBoxCount,
                       .epicBoxes = data.epicBoxCount,
                       .hangarCoins = hangar.wingmanCoin,
                       .bestHangarPlane = hangar.bestAirID,
                       .vip = data.foreverVip,
                       .endlessHighWave = data.highWave,
                       .endlessWaveIndex = data.endlessWaveIndex,
                       .findBossIndex = data.findBossIndex};
    for (int kind = 0; kind < PropKind::COUNT; ++kind)
        now.props[kind] = data.getPropCount(kind);
    // These values go by position: ships, unlocked, level limit, power level, dodge level. Two
    // swapped integers would still compile.
    for (int id = 0; id < PLANE_COUNT; ++id)
        now.planes[id] = {data.planeShipCount[id], data.planeUnlocked.test(id), data.planeLevelLimit[id],
                          data.planePowerLevel[id], data.planeDodgeLevel[id]};
    for (int id = 0; id < WINGMAN_COUNT; ++id)
        now.wingmen[id] = {hangar.wingmanUnlocked.test(id), hangar.wingmanLevelLimit[id], hangar.wingmanLevelCount[id]};
    for (int boss = 0; boss < BOSS_COUNT; ++boss) {
        now.bosses[boss].rewardTaken = data.bossRewardTaken.test(boss);
        for (int difficulty = 0; difficulty < Difficulty::COUNT; ++difficulty) {
            now.bosses[boss].passed[difficulty] = data.bossPassed[boss].test(difficulty);
            now.bosses[boss].jewels[difficulty] = data.bossJewels[boss][difficulty];
        }
    }
    return now.toJson();
}

// Writes a kit into the local game data. Coins and jewels are added, so applying a kit of 50 coins
// twice to a player with 100 gives 200, not 150. It should run once for each restore.
void DataServerManager::syncCloudToLocal(const StorageDataKit& restored) {
    auto& data = GameData::getInstance();
    auto& hangar = WingmanManager::getInstance();
    data.setTopLevel(restored.topLevel);
    ECOManager::getInstance().plusCoin(restored.coins);
    ECOManager::getInstance().plusJewel(restored.jewels);
    data.setTitanDebrisCount(restored.titanDebris);
    data.setNormalBoxCount(restored.normalBoxes);
    data.setEpicBoxCount(restored.epicBoxes);
    hangar.setBestAirID(restored.bestHangarPlane);
    for (int kind = 0; kind < PropKind::COUNT; ++kind)
        data.setPropCount(kind, restored.props[kind]);
    restorePlanes(restored);
    restoreWingmen(restored);
    hangar.wingmanCoin = bign{restored.hangarCoins}.toStr();
    // The coins were assigned straight to the field, so they need this explicit save.
    hangar.save(GameDataSaveType::WingmanCoin);
    hangar.save(GameDataSaveType::BestAir);
    // A kit without it does not take the status from a player who has it.
    if (restored.vip)
        data.setForeverVip(true);
    data.setHighWave(restored.endlessHighWave);
    data.setEndlessWaveIndex(restored.endlessWaveIndex);
    data.setFindBossIndex(restored.findBossIndex);
    restoreBosses(restored);
}

} // namespace qor
