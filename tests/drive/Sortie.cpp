/*
 * Plays the current battle frame by frame and tallies how it went. `runSortie` steers, runs one
 * frame and then reads the outcome from the game's shared state, until a win, a loss or
 * `maxFrames`. `flySortie` leaves the steering to one `Autopilot` for the whole battle.
 */
#include "tests/drive/Sortie.h"

#include "battle/collision/AttackManager.h"
#include "battle/flow/GameLayer.h"
#include "battle/player/Player.h"
#include "data/GameData.h"
#include "tessel/loop/Director.h"
#include "tests/drive/Autopilot.h"

#include <algorithm>

namespace drive {

/// Longer than the hero's explosion, after which it would have come back.
constexpr int FRAMES_TO_STAY_DEAD = 300;

Sortie runSortie(const std::function<void()>& steer, int maxFrames) {
    Sortie sortie;
    int framesDead = 0;
    while (sortie.outcome == Sortie::Outcome::Unfinished && sortie.frames < maxFrames) {
        // Read before steering, so that a loss anywhere in this step counts. A gained life adds
        // nothing.
        const int lives = GameData::getInstance().extraLives;
        steer();
        tessel::Director::instance().runFrame();
        ++sortie.frames;
        sortie.livesLost += std::max(0, lives - GameData::getInstance().extraLives);
        const auto bullets = static_cast<int>(qor::AttackManager::getInstance().getAttackers(false).size());
        sortie.mostEnemyBullets = std::max(sortie.mostEnemyBullets, bullets);

        qor::Player* hero = qor::GameLayer::getCurrentHero();
        // A missing hero counts as dead, and one living frame starts the count again.
        framesDead = hero && !hero->hasDie() ? 0 : framesDead + 1;
        if (const qor::GameLayer* layer = qor::GameLayer::getCurrent(); layer && layer->isWon())
            sortie.outcome = Sortie::Outcome::Won;
        else if (framesDead > FRAMES_TO_STAY_DEAD)
            sortie.outcome = Sortie::Outcome::Lost;
    }
    return sortie;
}

Sortie flySortie(int maxFrames) {
    Autopilot pilot;
    return runSortie([&pilot] { pilot.step(); }, maxFrames);
}

} // namespace drive
