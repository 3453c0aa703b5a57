#pragma once

namespace qor {

/// What each base-information value of a scene object means. An absent value reads 0.
enum class ObjectKey {
    Class = 1,
    Flags = 2,
    Script = 5, ///< -1: none
    X = 7,
    Y = 8, ///< downward from the scene's top edge
    BoxLeft = 9,
    BoxTop = 10,
    BoxRight = 11,
    BoxBottom = 12,
    Ai = 13,
    MapSpeed = 14,       ///< gate: hundredths
    EntryOffset = 15,    ///< spawner
    ScrollStep = 15,     ///< gate: hundredths, -1 keeps the step
    Link = 16,           ///< spawner: the gate or boss it belongs to, -1 none
    SpeedOnArrival = 16, ///< gate: 1 sets the map speed on arrival, 0 on opening
    LairPlacement = 17,
    LinkType = 18, ///< -1: cannot be attacked
    ImpactRow = 19,
    DropKind = 20, ///< -1: none
    DropChance = 21,
    GroupModel = 22,
    HideHpBar = 23,
    Explosion = 24,
    ExtraHpPercent = 25,
    ScalePercent = 26,
    FiresByChance = 27, ///< 0 also makes a spawner's enemy a boss
    HpBarSegments = 28,
    ImpactMode = 29,
    FireChance = 30,
    IsLair = 31,
    LairEnemiesPerWave = 32,
    LairEnemyGap = 33,
    LairGroupModel = 34,
    LairWaves = 35,
    LairWaveGap = 36,
    SmallJewels = 37,
    LargeJewels = 38,
};

/// The link type of a boss whose escorts' end clears the screen, and which a bomb kills outright.
constexpr int LINK_TYPE_CLEARS_SCREEN = 4;

/// One value of an object of the loaded scene.
int baseInfo(int object, ObjectKey key);

} // namespace qor
