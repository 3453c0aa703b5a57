#pragma once

// The numberings that saves, tables, battle and forms share.

constexpr int LEVEL_COUNT = 260; ///< Levels are numbered from 1; level 0 is the trial flight.
constexpr int BOSS_COUNT = 33;
constexpr int PLANE_COUNT = 14;
constexpr int WINGMAN_COUNT = 10;
constexpr int ACHIEVEMENT_COUNT = 27;
constexpr int ACHIEVEMENT_LEVEL_COUNT = 6;
constexpr int DAILY_TASK_COUNT = 6;
constexpr int DAILY_CHEST_COUNT = 3;

constexpr int MAX_LEVEL_LIMIT = 9; ///< Of planes and of wingmen.
constexpr int MAX_POWER_LEVEL = 10;
constexpr int MAX_DODGE_LEVEL = 20;

enum class BattleMode { Normal = 0, Boss = 1, Endless = 2, Pvp = 3, Activity = 4 };

namespace Difficulty {
constexpr int NORMAL = 0;
constexpr int HARD = 1;
constexpr int HELL = 2;
constexpr int COUNT = 3;
} // namespace Difficulty

/// The props that a player stocks and takes into a battle.
namespace PropKind {
constexpr int FIRE = 0;
constexpr int MAX_FIRE = 1;
constexpr int LIFE = 2;
constexpr int BOMB = 3;
constexpr int SHIELD = 4;
constexpr int COUNT = 5;
} // namespace PropKind

/// What an upgrade step is paid with.
enum class Currency { Coins = 0, Jewels = 1, Debris = 2 };

/// The kinds of item that wheels and offers grant. Kinds 2 to 13 are a ship of plane kind - 1.
enum CANBUY_TYPE : int {
    CANBUY_COIN = 0,
    CANBUY_JEWEL = 1,
    CANBUY_FIRST_SHIP = 2,
    CANBUY_LAST_SHIP = 13,
    CANBUY_FIRE = 14,
    CANBUY_MAX_FIRE = 15,
    CANBUY_SHIELD = 16,
    CANBUY_BOMB = 17,
    CANBUY_LIFE = 18,
    CANBUY_NONE = 19,
};

/// The counters that start again every day. A daily task asks for an amount of one of them.
enum class DailyTaskType {
    PlayNormal = 0,
    BeatBoss = 1,
    PlayEndless = 2,
    PlayLottery = 3,
    BuyProp = 4,
    GetStars = 5,
    UpgradePlane = 6,
    CostCoin = 7,
    CostJewel = 8,
    GetCoin = 9,
    OpenBox = 10,
};

constexpr int DAILY_TASK_TYPE_COUNT = 11;

/// What a manager's `save` writes: 0 to 6 belong to WingmanManager, 8 to ECOManager, 9 to 11 to GameData.
enum class GameDataSaveType {
    Hangar = 0,
    WingmanCoin = 1,
    BuyCounts = 2,
    Parking = 3,
    RunFlags = 4,
    BestAir = 5,
    SpeedUpCount = 6,
    Stars = 8,
    Bells = 9,
    TotalBells = 10,
    CurrentBells = 11,
};

/// What a rewarded video is watched for.
enum class MovieType {
    Coin = 0,
    DoubleCoin = 1,
    FreeLottery = 2,
    DropJewel = 3,
    Resurgence = 4,
    Gift = 5,
    WingmanCoin = 6,
    WingmanSpeed = 7,
    WingmanShop = 8,
    KingBox = 9,
    CoinRain = 10,
    OnlineDouble = 11,
    WinLottery = 12,
    RemoveAdsOneDay = 13,
    PvpShop = 14,
    Upgrade = 15,
    Jewel = 16,
    ChristmasShop = 17,
    GivePlane = 18,
    None = 19,
};
