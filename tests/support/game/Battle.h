#pragma once

#include "data/GameTypes.h"
#include "tests/support/TestEngine.h"

#include <cstdint>
#include <string>

namespace qor {
class GameLayer;
class Player;
} // namespace qor

namespace support {

struct BattleSetup {
    BattleMode mode = BattleMode::Normal;
    /// The level in normal mode, the boss in boss mode.
    int number = 1;
    int difficulty = Difficulty::NORMAL;
    int extraLives = 1;
    /// Levels won in a row, which toughen the enemies.
    int winStreak = 0;
    /// The plane whose ship is loaded; in the trial flight, the plane on trial.
    int plane = 0;
    std::uint32_t seed = 1;
};

/// The booted game, taken straight into battles without its menus, for a new player who has seen the first hint.
class Battle : public TestEngine {
public:
    /// An empty data folder means the sample pack.
    explicit Battle(EngineOptions options = {});
    explicit Battle(Drawing drawing) : Battle(EngineOptions{.drawing = drawing}) {}

    /// Leaves a running battle, starts this one and runs its first frame.
    void start(const BattleSetup& setup = {});
    /// The same with the level's script stopped: only the hero, arrived at its place, and no waves.
    void startEmpty(const BattleSetup& setup = {});
    /// As the result forms and the loading screen do it.
    void leave();

    /// Every plane and wingman unlocked and at its best, and every level open.
    static void upgradeFully();
    /// Passes levels 1 and 2 and a first boss fight, after which a defeat is no longer forgiven.
    static void loseBeginnersLuck();

    static qor::GameLayer& layer();
    static qor::Player& hero();
    /// The name of the top pop-up, or empty.
    static std::string topForm();
};

} // namespace support
