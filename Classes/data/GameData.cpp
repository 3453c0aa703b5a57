/*
 * Carries out the changes to the player's state that need more than a plain store, and the reads
 * that need a calculation. Setters change a field and write it through the saved fields, except
 * for the bell counts, which grow in memory until save runs. Some setters then report a milestone
 * or refresh the open forms. Loading also clears battle state that is not part of the save.
 */
#include "data/GameData.h"

#include "app/online/DcUtil.h"
#include "data/BackKeyRegistry.h"
#include "data/Milestones.h"
#include "data/util/Arithmetic.h"
#include "data/util/Tools.h"
#include "qorCore/component/ui/UIManager.h"
#include "tessel/base/Random.h"
#include "tessel/scene/Node.h"

#include <algorithm>

namespace {

constexpr int SMALLEST_MASK = 1000;
constexpr int MASK_SPREAD = 10000;
constexpr int LAST_ACHIEVEMENT_LEVEL = ACHIEVEMENT_LEVEL_COUNT - 1;

constexpr int VIDEO_SPIN_WAIT_SECONDS = 3600;
constexpr int VIDEO_SPIN_WAIT_WITHOUT_ADS_SECONDS = 1800;
constexpr int ATHENA_OFFER_SECONDS = 48 * 3600;

} // namespace

GameData::GameData() : backKeys(std::make_unique<BackKeyRegistry>()) {
    declareKeys();
}

// Defined here because the header only forward-declares BackKeyRegistry, and unique_ptr needs the
// complete type to delete it.
GameData::~GameData() = default;

void GameData::load() {
    saved.load();
    propSelected.fill(false);
    resetIsOverArray();
    levelReviveStage.fill(0);
    bossReviveStage.fill(0);
    levelFailCount.fill(0);
}

void GameData::save(GameDataSaveType type) {
    // Bells writes both counts, while the other two types write one each.
    if (type == GameDataSaveType::Bells || type == GameDataSaveType::TotalBells) {
        saved.write(totalBellCount);
    }
    if (type == GameDataSaveType::Bells || type == GameDataSaveType::CurrentBells) {
        saved.write(curBellCount);
    }
}

void GameData::setConfusionCoefficient(MaskSlot slot) {
    // A remainder of 0 to 9999 gives a size of 1000 to 10999, so the offset is never 0 and always
    // changes the value it masks.
    const int size = static_cast<int>(tessel::Random::next48() % MASK_SPREAD) + SMALLEST_MASK;
    const bool negative = tessel::Random::next48() % 2 != 0;
    masks[static_cast<int>(slot)] = negative ? -size : size;
    saved.write(masks);
}

void GameData::setDailyNumManager(DailyTaskType type, int amount) {
    int& counter = dailyCounters[static_cast<int>(type)];
    if (type == DailyTaskType::GetStars) {
        saved.store(counter, amount);
    } else {
        saved.addOrReset(counter, amount);
    }
}

int GameData::getDailyNumManager(DailyTaskType type) const {
    const int index = static_cast<int>(type);
    return dailyCounters.contains(index) ? dailyCounters[index] : -1;
}

void GameData::setTopLevel(int level) {
    saved.store(topLevel, level);
    reportMilestone(Milestone::TopLevel, level);
}

void GameData::setPlaneUnclock(int plane) {
    // Keeps the event and the milestone from going out for a plane that does not exist. The event
    // counts planes from 1, so plane 0 is sent as planeId_1.
    if (planeUnlocked.contains(plane)) {
        DcUtil::onEvent("planeId_" + std::to_string(plane + 1));
        saved.setBit(planeUnlocked, plane);
        // Counted after the bit is set, so the new plane is included.
        reportMilestone(Milestone::PlanesOwned, planeUnlocked.count());
    }
}

void GameData::setLevelLimit(int plane, int value) {
    saved.storeOrIncrement(planeLevelLimit[plane], value);
    // Checked after the store, so it catches both a step up to the limit and a value set directly.
    // Storing the limit again reports the same count again.
    if (planeLevelLimit[plane] == MAX_LEVEL_LIMIT) {
        reportMilestone(Milestone::FullLevelPlanes,
                        static_cast<int>(std::ranges::count(planeLevelLimit, MAX_LEVEL_LIMIT)));
    }
}

void GameData::setTitanDebrisCount(int amount) {
    addAndRefresh(titanDebrisCount, amount);
}

void GameData::setNormalBoxCount(int amount) {
    addAndRefresh(normalBoxCount, amount);
}

void GameData::setEpicBoxCount(int amount) {
    addAndRefresh(epicBoxCount, amount);
}

void GameData::addAndRefresh(int& count, int amount) {
    // The count changes before the refresh, so that the forms read the new number.
    saved.add(count, amount);
    cc::UIManager::getInstance().callUIRefreshFunctions(true);
}

void GameData::setShowPasslevelCount(int amount) {
    // Since -1 is the reset, it cannot take one off; -2 does subtract, turning 5 into 3.
    saved.store(showPassLevelCount, amount == -1 ? 0 : qor::saturatingAdd(showPassLevelCount, amount));
}

void GameData::setHighWave(int wave) {
    saved.store(highWave, std::max(highWave, wave));
}

void GameData::setTotalBellCount(int amount) {
    totalBellCount = qor::saturatingAdd(totalBellCount, amount);
}

void GameData::setCurBellCount(int amount) {
    curBellCount = qor::saturatingAdd(curBellCount, amount);
}

void GameData::setAchievementComplete(int type) {
    // The level doubles as the index of the first unclaimed row: after two claims in order it is
    // 2, and the bit goes into row 2.
    saved.setBit(achievementsClaimed[getAchievementLevel(type)], type);
}

int GameData::getAchievementLevel(int type) const {
    const auto claims = std::ranges::count_if(achievementsClaimed, [type](auto& level) { return level.test(type); });
    // Six claims would give 6, which is past the last row, so the result stops at 5. A further
    // claim then sets the same bit again.
    return std::min(static_cast<int>(claims), LAST_ACHIEVEMENT_LEVEL);
}

bool GameData::getAchievementComplete(int type) const {
    // With rows 0 to 4 claimed the level is 5 and row 5 is still clear, so this is false; the
    // sixth claim makes it true.
    return achievementsClaimed[getAchievementLevel(type)].test(type);
}

int GameData::getNormalBoxRemianTime() const {
    return qor::saturate(qor::Tools::secondsSince(normalBoxTime));
}

int GameData::getEpicBoxRemianTime() const {
    return qor::saturate(qor::Tools::secondsSince(epicBoxTime));
}

int GameData::getLotteryVideoWait() const {
    return adsRemoved ? VIDEO_SPIN_WAIT_WITHOUT_ADS_SECONDS : VIDEO_SPIN_WAIT_SECONDS;
}

int GameData::getLotteyTime() {
    const int elapsed = qor::saturate(qor::Tools::secondsSince(lotteryTime));
    // More than a read: once the wait is over, a call stores the flag and refreshes the open forms
    // before it returns. This repeats on later calls until lotteryTime moves on.
    if (elapsed >= getLotteryVideoWait()) {
        setWatchVideo(true);
        cc::UIManager::getInstance().callUIRefreshFunctions(true);
    }
    return elapsed;
}

std::string GameData::getAthenaT() const {
    const int left = qor::Tools::secondsLeft(athenaTime, ATHENA_OFFER_SECONDS);
    // With 3661 seconds left the text is 01:01:01, and with 0 left it is empty.
    return left > 0 ? qor::Tools::toTimeHMS(left, qor::TimeShowType::HoursMinutesSeconds) : "";
}
