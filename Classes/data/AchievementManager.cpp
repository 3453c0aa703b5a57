/*
 * Measures the player's progress for each achievement type and compares it with the number needed
 * at that type's current level. The counts are gathered from several data managers into one
 * Progress, which the checks then read; levels and completion marks are kept in GameData, and the
 * targets come from the achievement table. The results feed a yes-or-no red point check and two
 * listeners that are told which types can be claimed.
 */
#include "data/AchievementManager.h"

#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/PVEDataManager.h"
#include "data/SignInManager.h"
#include "data/WingmanManager.h"
#include "data/tables/RDAchievementData.h"
#include "data/tables/RDAirIDData.h"
#include "data/tables/RunDataManager.h"
#include "qorCore/component/base/CallIfSet.h"

#include <algorithm>

using namespace qor;

namespace {

const RDAchievementData& achievements() {
    return RunDataManager::table<RDAchievementData>();
}

int countPassedLevels(const GameData& data) {
    return static_cast<int>(
        std::ranges::count_if(data.levelPassed, [](const auto& passed) { return passed.test(Difficulty::NORMAL); }));
}

// Unlocked ids beyond the plane table are left out: with 12 rows, only ids 0 to 11 count.
int countOwnedPlanes(const GameData& data) {
    const int planeCount = RunDataManager::table<RDAirIDData>().getRowCount();
    return static_cast<int>(
        std::ranges::count_if(data.planeUnlocked.indices(), [planeCount](int plane) { return plane < planeCount; }));
}

} // namespace

// Reads the managers anew on every call and stores nothing, so the result is a snapshot. Loops
// over the types take it once and pass it on instead of gathering everything again for each type.
AchievementManager::Progress AchievementManager::getCurAchievementNumber() const {
    const GameData& data = GameData::getInstance();
    const WingmanManager& wingmen = WingmanManager::getInstance();
    const PVEDataManager& pvp = PVEDataManager::getInstance();

    Progress progress;
    // Levels are only ever played on normal difficulty, so that is what all three count.
    for (int type : {ACHIEVE_PASS_NORMAL, ACHIEVE_PASS_HARD, ACHIEVE_PASS_HELL}) {
        progress[type] = countPassedLevels(data);
    }
    progress[ACHIEVE_STARS] = ECOManager::getInstance().stars;
    progress[ACHIEVE_PLANES] = countOwnedPlanes(data);
    progress[ACHIEVE_ENDLESS_WAVE] = data.highWave;
    progress[ACHIEVE_COINS_SPENT] = data.accCostCoinCount;
    progress[ACHIEVE_JEWELS_SPENT] = data.accCostJewelCount;
    progress[ACHIEVE_NORMAL_BOSSES] = data.bossKillsByDifficulty[Difficulty::NORMAL];
    progress[ACHIEVE_HARD_BOSSES] = data.bossKillsByDifficulty[Difficulty::HARD];
    progress[ACHIEVE_HELL_BOSSES] = data.bossKillsByDifficulty[Difficulty::HELL];
    progress[ACHIEVE_ENEMIES] = data.accBeatEnemyCount;
    progress[ACHIEVE_BOSSES] = data.accBeatBossCount;
    progress[ACHIEVE_PROPS_BOUGHT] = data.accBuyPropCount;
    progress[ACHIEVE_LUCKY_DRAWS] = data.accPlayLuckyCount;
    progress[ACHIEVE_DEATHS] = data.accHeroDieCount;
    progress[ACHIEVE_SIGN_INS] = SignInManager::getInstance().getSignedDays();
    progress[ACHIEVE_HANGAR_LEVEL] = wingmen.bestAirID;
    progress[ACHIEVE_TEN_DRAWS] = wingmen.tenDrawCount;
    progress[ACHIEVE_UFO_PLANES] = wingmen.ufoAirCount;
    progress[ACHIEVE_WINGMEN] = wingmen.wingmanUnlocked.count();
    progress[ACHIEVE_FULL_WINGMEN] = wingmen.getMaxWMCount();
    progress[ACHIEVE_PVP_WINS] = pvp.winCount;
    progress[ACHIEVE_PVP_FIRSTS] = pvp.firstPlaceCount;
    // One less than the stored total, but never below zero: totals of 0 and 1 both give 0, and 5
    // gives 4.
    progress[ACHIEVE_PVP_MATCHES] = std::max(pvp.totalCount, 1) - 1;
    progress[ACHIEVE_MINE_UPGRADES] = pvp.mineUpgradeCount;
    progress[ACHIEVE_MINED_COINS] = pvp.mineTotalCoin;
    return progress;
}

int AchievementManager::getLevel(int type) const {
    return GameData::getInstance().getAchievementLevel(type);
}

int AchievementManager::getAchievementNumberByTypeAndLv(int type, int level) const {
    return achievements().getAchievementNumber(type, level);
}

// The target moves with the type's level, so the same progress can meet one level and fall short
// of the next.
int AchievementManager::getNumberByThisTaskNeed(int type) const {
    return getAchievementNumberByTypeAndLv(type, getLevel(type));
}

const std::string& AchievementManager::getAchievementDescribtion(int type) const {
    return achievements().getRewardDescribtion(type);
}

int AchievementManager::getRewardNumber(int type) const {
    return achievements().getRewardNum(type);
}

bool AchievementManager::isGetComlete(int type) const {
    return GameData::getInstance().getAchievementComplete(type);
}

// Gathers the full progress for a single type; to test many types, take one Progress and use
// isClaimable.
bool AchievementManager::isCompleteWithType(int type) const {
    return isClaimable(type, getCurAchievementNumber());
}

bool AchievementManager::isClaimable(int type, const Progress& progress) const {
    // The range check must come first, as it guards the index into progress. Reaching the target
    // exactly is enough, and a type already marked complete is no longer claimable.
    return Progress::contains(type) && progress[type] >= getNumberByThisTaskNeed(type) && !isGetComlete(type);
}

void AchievementManager::setComplete(int type) {
    GameData::getInstance().setAchievementComplete(type);
}

// Stops at the first claimable type, since one is enough for the red point.
bool AchievementManager::checkShowRedPoint() const {
    const Progress progress = getCurAchievementNumber();
    for (int type = 0; type < ACHIEVEMENT_COUNT; ++type) {
        if (isClaimable(type, progress)) {
            return true;
        }
    }
    return false;
}

// Reports every type on each call, to one listener or the other, whether or not its state has
// changed. A listener that is not set is skipped.
void AchievementManager::checkAchievementStatus() const {
    const Progress progress = getCurAchievementNumber();
    for (int type = 0; type < ACHIEVEMENT_COUNT; ++type) {
        cc::callIfSet(isClaimable(type, progress) ? claimableListener : notClaimableListener, type);
    }
}

void AchievementManager::changeAchievement(int type, int amount) {
    // Coins spent is the only type handled here; other types return without any change or notice.
    if (type != ACHIEVE_COINS_SPENT) {
        return;
    }
    GameData& data = GameData::getInstance();
    data.setAccCostCoinCount(amount);
    // Compared after the setter has run, so the new count is what decides. Only the claimable
    // listener is told; falling short is not reported.
    if (data.accCostCoinCount >= getNumberByThisTaskNeed(type)) {
        cc::callIfSet(claimableListener, type);
    }
}
