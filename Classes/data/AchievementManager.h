#pragma once

#include "data/GameTypes.h"
#include "data/util/GuardedArray.h"
#include "qorCore/component/base/SingletonT.h"

#include <functional>
#include <string>

namespace qor {

/// The rows of the achievement table.
enum AchievementRewardType : int {
    ACHIEVE_PASS_NORMAL = 0,
    ACHIEVE_PASS_HARD,
    ACHIEVE_PASS_HELL,
    ACHIEVE_STARS,
    ACHIEVE_PLANES,
    ACHIEVE_ENDLESS_WAVE,
    ACHIEVE_COINS_SPENT,
    ACHIEVE_JEWELS_SPENT,
    ACHIEVE_NORMAL_BOSSES,
    ACHIEVE_HARD_BOSSES,
    ACHIEVE_HELL_BOSSES,
    ACHIEVE_ENEMIES,
    ACHIEVE_BOSSES,
    ACHIEVE_PROPS_BOUGHT,
    ACHIEVE_LUCKY_DRAWS,
    ACHIEVE_DEATHS,
    ACHIEVE_SIGN_INS,
    ACHIEVE_HANGAR_LEVEL,
    ACHIEVE_TEN_DRAWS,
    ACHIEVE_UFO_PLANES,
    ACHIEVE_WINGMEN,
    ACHIEVE_FULL_WINGMEN,
    ACHIEVE_PVP_WINS,
    ACHIEVE_PVP_FIRSTS,
    ACHIEVE_PVP_MATCHES,
    ACHIEVE_MINE_UPGRADES,
    ACHIEVE_MINED_COINS,
};

} // namespace qor

/// The rules of the 27 achievements. Each type has six rising thresholds that are claimed one after the other; the
/// screen that claims one also grants its jewels.
class AchievementManager : public cc::SingletonT<AchievementManager> {
public:
    /// By achievement type.
    using Progress = GuardedArray<int, ACHIEVEMENT_COUNT>;

    Progress getCurAchievementNumber() const;
    int getLevel(int type) const;
    int getAchievementNumberByTypeAndLv(int type, int level) const;
    /// The threshold of the type's current level.
    int getNumberByThisTaskNeed(int type) const;
    const std::string& getAchievementDescribtion(int type) const;
    /// Jewels.
    int getRewardNumber(int type) const;

    /// Whether the type's last level has been claimed.
    bool isGetComlete(int type) const;
    /// Whether the type can be claimed now.
    bool isCompleteWithType(int type) const;
    void setComplete(int type);
    bool checkShowRedPoint() const;
    /// Tells one of the two listeners about each type.
    void checkAchievementStatus() const;
    /// Adds to the coins spent; the other types are counted where they happen.
    void changeAchievement(int type, int amount);

    std::function<void(int type)> claimableListener;
    std::function<void(int type)> notClaimableListener;

private:
    bool isClaimable(int type, const Progress& progress) const;
};
