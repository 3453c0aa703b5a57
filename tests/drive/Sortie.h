#pragma once

#include <functional>

namespace drive {

/// How a battle went.
struct Sortie {
    enum class Outcome { Won, Lost, Unfinished };

    /// An endless, PvP or activity run that ends is won, as it is for the game.
    Outcome outcome = Outcome::Unfinished;
    int frames = 0;
    /// Hits that cost a life, those that a free revive made good among them.
    int livesLost = 0;
    int mostEnemyBullets = 0;
};

/// Ten minutes.
constexpr int LONGEST_SORTIE = 36'000;

/// Runs the current battle until it is won or lost. `steer` is called before each frame.
Sortie runSortie(const std::function<void()>& steer, int maxFrames = LONGEST_SORTIE);
/// The same, with the autopilot.
Sortie flySortie(int maxFrames = LONGEST_SORTIE);

} // namespace drive
