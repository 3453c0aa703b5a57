#pragma once

#include "data/GameTypes.h"

#include <array>
#include <string>

namespace qor {

/// The progress that a cloud save carries, and its form as one flat JSON object.
struct StorageDataKit {
    struct Plane {
        int ships = 0;
        bool unlocked = false;
        int levelLimit = 0;
        int powerLevel = 0;
        int dodgeLevel = 0;
    };
    struct Wingman {
        bool unlocked = false;
        int levelLimit = 0;
        int levelCount = 0;
    };
    struct Boss {
        bool rewardTaken = false;
        std::array<bool, Difficulty::COUNT> passed{};
        std::array<int, Difficulty::COUNT> jewels{};
    };

    /// What the text lacks keeps its default.
    static StorageDataKit fromJson(const std::string& text);
    std::string toJson() const;

    int topLevel = 0;
    int coins = 0;
    int jewels = 0;
    int titanDebris = 0;
    int normalBoxes = 0;
    int epicBoxes = 0;
    std::array<int, PropKind::COUNT> props{};
    std::array<Plane, PLANE_COUNT> planes;
    std::array<Wingman, WINGMAN_COUNT> wingmen;
    /// Decimal digits.
    std::string hangarCoins;
    int bestHangarPlane = 0;
    bool vip = false;
    int endlessHighWave = 0;
    int endlessWaveIndex = 0;
    int findBossIndex = -1;
    std::array<Boss, BOSS_COUNT> bosses;
};

} // namespace qor
