// Plays every level and every boss with the autopilot and no drawing, and prints how each went. With --career it plays
// the first levels through the real game's screens instead, from a new save.
#include "data/GameData.h"
#include "data/GameRules.h"
#include "tessel/base/Log.h"
#include "tests/drive/Career.h"
#include "tests/drive/Sortie.h"
#include "tests/support/game/Battle.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

/// The most that a player can take into a battle.
constexpr int EXTRA_LIVES = 3;

// The setup is a copy, so the seed offset doesn't add up from battle to battle. With --seed 100,
// level 7 is played with 107 whatever --first and --every are, and can be repeated alone.
bool play(support::Battle& battle, support::BattleSetup setup, BattleMode mode, int number) {
    setup.mode = mode;
    setup.number = number;
    setup.seed += number;
    battle.start(setup);
    const drive::Sortie sortie = drive::flySortie();
    // Indexed by the outcome's number, so the order must follow that of the enum.
    constexpr std::array OUTCOMES{"won", "LOST", "UNFINISHED"};
    std::printf("%-5s %3d  %s in %3d s, %3d kills, %d lives lost, up to %3d threats\n",
                setup.mode == BattleMode::Boss ? "boss" : "level", setup.number,
                OUTCOMES[static_cast<size_t>(sortie.outcome)], sortie.frames / qor::FRAMES_PER_SECOND,
                GameData::getInstance().battleKills, sortie.livesLost, sortie.mostEnemyBullets);
    // Shows each result at once even when the output is piped, and keeps it if a later battle
    // crashes.
    std::fflush(stdout);
    return sortie.outcome == drive::Sortie::Outcome::Won;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App options{"Plays the levels and bosses with a fully upgraded plane. Fails unless all are won."};
    int first = 1;
    int every = 1;
    support::BattleSetup setup{.extraLives = EXTRA_LIVES};
    options.add_option("--first", first, "The first level, and the first boss counted from 1")
        ->check(CLI::PositiveNumber);
    options.add_option("--every", every, "Play only every Nth")->check(CLI::PositiveNumber);
    options.add_option("--difficulty", setup.difficulty, "0 normal, 1 hard, 2 hell")->check(CLI::Range(0, 2));
    options.add_option("--streak", setup.winStreak, "Wins in a row before each battle, which toughen its enemies");
    options.add_option("--plane", setup.plane)->check(CLI::Range(0, PLANE_COUNT - 1));
    options.add_option("--seed", setup.seed);
    // Zero means that the option wasn't given; the range check keeps it from being typed in.
    int career = 0;
    options.add_option("--career", career, "Play levels 1 to N as a new player, through the menus, buying upgrades")
        ->type_name("N")
        ->check(CLI::Range(1, LEVEL_COUNT));
    // Returns from main here on a bad option or on --help.
    CLI11_PARSE(options, argc, argv);
    // Of the other options, only the seed reaches a career.
    if (career > 0)
        return drive::Career{career, setup.seed}.play();

    support::Battle battle;
    battle.upgradeFully();
    battle.loseBeginnersLuck();
    int failures = 0;
    // Starts from 1 at the lowest, so level 0 is not played here.
    for (int level = first; level <= LEVEL_COUNT; level += every)
        failures += !play(battle, setup, BattleMode::Normal, level);
    // Bosses are numbered from 0 but --first counts from 1: with --first 3 --every 10 the levels
    // are 3, 13, 23 and so on, and the bosses 2, 12, 22.
    for (int boss = first - 1; boss < BOSS_COUNT; boss += every)
        failures += !play(battle, setup, BattleMode::Boss, boss);

    for (const std::string& name : tessel::missingNames())
        std::printf("missing: %s\n", name.c_str());
    std::printf("%d not won, %zu names missing from the pack\n", failures, tessel::missingNames().size());
    // A name missing from the pack fails the run even when every battle was won.
    return failures == 0 && tessel::missingNames().empty() ? 0 : 1;
}
