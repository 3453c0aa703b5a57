/*
 * Derives ads, ownership, bosses and stars from what the shared managers hold, and caches nothing.
 * Boss levels come from one formula, and the star total is rebuilt from the top level alone.
 */
#include "data/GameRules.h"

#include "data/AchievementManager.h"
#include "data/DailyTaskManager.h"
#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/util/Arithmetic.h"

namespace qor {

namespace {

constexpr int SECOND_BOSS_LEVEL = 12;
constexpr int LEVELS_PER_BOSS = 8;

} // namespace

bool ownsPlane(int plane) {
    const auto& data = GameData::getInstance();
    return data.planeUnlocked.test(plane) && (plane != VIP_PLANE || data.adsRemoved);
}

bool areAdsOn() {
    const auto& data = GameData::getInstance();
    return !data.adsRemoved && !data.adsRemovedToday;
}

bool reportsLossEvent(BattleMode mode, int level) {
    return mode == BattleMode::Normal && areAdsOn() && level >= FIRST_LEVEL_WITH_LOSS_EVENT;
}

bool isBossLevel(int level) {
    return newestBoss(level) != newestBoss(level - 1);
}

int newestBoss(int topLevel) {
    if (topLevel < SECOND_BOSS_LEVEL)
        return topLevel < FIRST_BOSS_LEVEL ? -1 : 0;
    // Integer division keeps one boss for eight levels: 12 to 19 give 1, 20 gives 2, and 260 gives
    // 32, the last index of 33 bosses.
    return 1 + (topLevel - SECOND_BOSS_LEVEL) / LEVELS_PER_BOSS;
}

void recountStars() {
    auto& economy = ECOManager::getInstance();
    economy.stars = 0;
    // The top level is open but not passed, so top level 11 gives 30 stars. The 64-bit product
    // can't overflow before `saturate`.
    economy.plusStars(saturate(STARS_PER_LEVEL * (std::int64_t{GameData::getInstance().topLevel} - 1)));
    economy.save(GameDataSaveType::Stars);
}

bool hasTaskRewardWaiting() {
    const auto& tasks = DailyTaskManager::getInstance();
    for (int chest = 0; chest < DAILY_CHEST_COUNT; ++chest) {
        if (tasks.canShowAccButton(chest))
            return true;
    }
    return tasks.checkShowRedPoint() || AchievementManager::getInstance().checkShowRedPoint();
}

} // namespace qor
