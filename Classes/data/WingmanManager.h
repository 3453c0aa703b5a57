#pragma once

#include "data/GameTypes.h"
#include "data/save/SavedFields.h"
#include "data/util/bign.h"
#include "qorCore/component/base/SingletonT.h"

#include <string>
#include <vector>

/// The wingman collection, and the hangar: a merge-and-fly side game in which planes of levels 1 to 35 are bought,
/// parked in 15 slots and sent flying to earn the wingman coin.
/// Setters of the collection save at once. The hangar's screens change its members in memory and then call `save`.
class WingmanManager : public cc::SingletonT<WingmanManager> {
public:
    static constexpr int MAX_HANGAR_LEVEL = 35;
    static constexpr int PARKING_SLOTS = 15;
    static constexpr int EMPTY_SLOT = -1;
    static constexpr int UNOPENED_BOX = 0;
    static constexpr int SPEED_UP_SECONDS = 150;
    static constexpr int VIDEO_PLANE_WAIT_SECONDS = 330;

    WingmanManager();

    /// Reads "car.csv" and the store; runs after GameData::load().
    void load();
    void save(GameDataSaveType type);

    // The collection.
    void setLeftWingmanID(int wingman);
    void setRightWingmanID(int wingman);
    /// A negative value adds one.
    void setWingmanLevelLimit(int wingman, int value);
    /// Adds the amount.
    void setWingmanLevelCount(int wingman, int amount);
    void setWingmanUnclock(int wingman);
    /// The unlocked wingmen, ascending.
    std::vector<int> getWingmanUnclock() const;
    /// How many wingmen have reached the highest level limit.
    int getMaxWMCount() const;
    /// Whether the wingman's level count and the player's coins cover the upgrade step.
    bool wmUpgrade(int wingman, int step) const;
    static std::string getWingmanLevelLimitKey(int wingman);
    static std::string getWingmanLevelCountKey(int wingman);

    // The numbers of a hangar level; 0 outside 1 to 35.
    bign bugGoldPrice(int level) const;
    /// The price after the purchases made so far, as decimal text.
    std::string bugGoldPriceAdd(int level) const;
    /// Coins a second of a flying plane.
    bign getGlod(int level) const;
    /// The same, doubled while `speeding` is set.
    bign getCoinNum(int level) const;
    bign getSellPrice(int level) const;
    int getSpeed(int level) const;
    int ADBuyAirID(int level) const;

    // What the best level reached opens up.
    int getShopCanBuyAirplaneID() const;
    int quickBuyAirID() const;
    bign getUnlcokCoin() const;
    void dropGiftAirID(int slot, bool king);
    /// A level above 0 is stored; otherwise the best level rises by one.
    void setBestAirID(int level);

    // Parking.
    /// EMPTY_SLOT, UNOPENED_BOX or a level; 0 for a slot that does not exist.
    int getParkingAirID(int slot) const;
    bool isFunllParking() const;
    bool getParkingAirIsRun(int slot) const { return parkingIsRun[slot]; }
    void setParkingAirIsRun(int slot, bool running) { parkingIsRun[slot] = running; }
    /// Counts one purchase of level index + 1.
    void setBuySmallAir(int index);

    // The coin changes in memory, and the open forms are refreshed.
    void addWingmanCoin(const bign& amount);
    void subWingmanCoin(const bign& amount);

    // Draws, UFOs and times; these save at once.
    bign get1DrawPrice() const;
    bign get10DrawPrice() const;
    void set1DrawCount();
    void set10DrawCount();
    void setUfoAirCount(int amount);
    void setAdBuyTime(qor::TimeStamp seconds);
    void setOnlineTime(qor::TimeStamp seconds);
    void setUFOTime(qor::TimeStamp seconds);
    /// Whether a plane may be had for a video again.
    bool wmShopAD() const;
    /// Seconds left of the speed-up; negative when it is over.
    int timeRemaining() const;

    int leftWingmanID = 0;
    int rightWingmanID = 0;
    GuardedArray<int, WINGMAN_COUNT> wingmanLevelLimit;
    GuardedArray<int, WINGMAN_COUNT> wingmanLevelCount;
    Bits<WINGMAN_COUNT> wingmanUnlocked;

    int bestAirID = 0;
    std::string wingmanCoin;                       ///< Decimal text.
    GuardedArray<int, MAX_HANGAR_LEVEL> buyCounts; ///< By level - 1.
    GuardedArray<int, PARKING_SLOTS> parking;
    GuardedArray<bool, PARKING_SLOTS> parkingIsRun;
    bool canWatchAd = false;
    int ufoType = 0;
    bool speeding = false;
    qor::TimeStamp speedStartTime = 0;
    int adSpeedCount = 0;
    qor::TimeStamp adBuyTime = 0;
    qor::TimeStamp onlineTime = 0; ///< When the player left the hangar.
    qor::TimeStamp ufoTime = 0;
    int singleDrawCount = 0;
    int tenDrawCount = 0;
    int ufoAirCount = 0;

    // Hand-overs between the hangar's forms; not saved.
    bool editLeftSide = false;
    bign pendingOfflineCoins;
    int levelToPlace = 0;

private:
    enum class Column;

    void declareHangarKeys();
    void declareParkingKeys();
    void loadHangarTable();
    const char* cell(int level, Column column) const;
    int number(int level, Column column) const;
    void setWingmanCoin(const bign& value);

    SavedFields saved;
    std::vector<std::vector<std::string>> hangarTable; ///< The cells of "car.csv"; row n is hangar level n.
};
