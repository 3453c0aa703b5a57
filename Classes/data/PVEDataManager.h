#pragma once

#include "data/GameTypes.h"
#include "data/UserInfo.h"
#include "data/save/SavedFields.h"
#include "qorCore/component/base/SingletonT.h"

#include <memory>
#include <string>
#include <vector>

/// The player's PvP progress (coins, stars and tier, the shop, the mine), and the pool of recorded opponents that a
/// race is drawn from. Anyone reads the saved members; they change only through the setters, which save them.
class PVEDataManager : public cc::SingletonT<PVEDataManager> {
public:
    using Racers = std::vector<std::shared_ptr<UserInfo>>;

    struct Rank {
        int tier = 0;
        int stars = 0; ///< Within the tier.

        bool operator==(const Rank&) const = default;
    };

    /// The opponents that one race needs.
    static constexpr int OPPONENT_COUNT = 5;

    PVEDataManager();

    /// Runs after GameData::load().
    void load();
    /// Has nothing to do: every setter saves at once.
    void save(GameDataSaveType) {}

    /// Names a player who has no name yet.
    void createRandomName();
    void setUserName(const std::string& name);

    /// The balance may go below 0.
    void plusPvpCoin(int amount);
    /// Stars stop at 0, and the tier follows them.
    void plusPvpStar(int amount);
    Rank getPvpRank() const;
    /// What a tier adds to the player's total power.
    static constexpr double powerOfTier(int tier) { return 650.0 * tier * tier; }
    /// Percent.
    float getPvpWinRate() const;

    // 0 resets, any other amount is added.
    void setPvpWinCount(int amount);
    void setPvpTotalCount(int amount);

    // Add one.
    void setPvp1stCount();
    void setUpdateMintC();
    void setMintLevel();

    // Add the amount.
    void setPvpShopAdCount(int amount);
    void setMineCoinCount(int amount);
    void setPvp3Win(int amount);

    // Store the value as given.
    void setPvpVersion(int value);
    void setPvpExit(bool value);
    void setBuySupplyPack(bool value);
    void setPvpItemID(const std::string& value);
    void setMintTime(qor::TimeStamp seconds);
    void setPvpShopTime(qor::TimeStamp seconds);
    void setSpupplyPTime(qor::TimeStamp seconds);

    // Set one bit, or clear them all.
    void setRankReward(int tier);
    void setReceiveReward(int tier);
    void setBuyPvpItem(int slot);
    void resetRankReward();
    void resetReceiveReward();
    void resetBuyPvpItem();

    /// Rebuilds the pool from downloaded records, preferring racers about as strong as the player.
    /// Falls back on the packaged records when too few are left.
    void paraData(const std::vector<std::string>& records);
    /// Replaces the pool by the packaged records, if they can be read.
    void paraDataLocal();

    // Saved.
    std::string userName;
    int pvpVersion = 0;
    int winCount = 0;
    int totalCount = 0;
    int firstPlaceCount = 0;
    int winStreak = 0;
    int pvpCoin = 0;
    int pvpStar = 0;
    int pvpRank = 0;      ///< The tier.
    bool pvpExit = false; ///< The player left during a race.
    Bits<7> rankRewards;  ///< Earned, by tier.
    Bits<7> rewardsTaken; ///< Claimed, by tier.
    Bits<6> shopSlotsSold;
    std::string shopItemIds;
    qor::TimeStamp shopTime = 0;
    int shopAdCount = 0;
    int mineLevel = 0;
    qor::TimeStamp mineTime = 0;
    int mineUpgradeCount = 0;
    int mineTotalCoin = 0;
    bool supplyPackOnOffer = false;
    qor::TimeStamp supplyPackTime = 0;

    // The race; not saved.
    Racers pool;
    Racers racers; ///< The five opponents and the player's own record.
    std::shared_ptr<UserInfo> ownRecord;
    std::vector<int> deathSamples; ///< The last score sample of each opponent who died, by its index.
    int hitCount = 0;
    bool raceRunning = false;
    int lastPlace = 0;
    bool supplyTimeRun = false;

private:
    static std::string randomName();

    SavedFields saved;
};
