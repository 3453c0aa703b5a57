#pragma once

#include "tests/drive/Autopilot.h"
#include "tests/drive/Driver.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace drive {

/// A new player's way through the first levels of the real game, by touches alone: it flies each level with the
/// autopilot, takes its pay without a video, follows the tutorials, closes the pop-ups that come by their own buttons,
/// spends what it earned on the plane it flies and retries a lost level. It buys nothing and watches no video.
class Career {
public:
    /// Gives up on a level after so many tries.
    static constexpr int MOST_TRIES = 5;

    Career(int levels, unsigned seed);

    /// Prints a line for each battle and a summary; the exit status is 0 when all levels were won.
    int play();

private:
    using Handler = std::function<void()>;

    std::map<std::string, Handler> handlers();
    void act();
    void fly();
    void followTutorial();
    void collectWin();
    void spinWheel();
    void leaveResult(const std::string& form, const std::string& control);
    void retry();
    void enterLevel();
    void startLevel();
    void upgrade();
    void closeWith(const std::string& form, const std::string& control);
    void report(bool won);
    bool canAffordAStep() const;
    int coins() const;

    int levels;
    Driver driver;
    Autopilot pilot;
    /// What the career does on each screen that it knows.
    std::map<std::string, Handler> screens;
    /// The level that is being played, and how often it was tried.
    int level = 1;
    int tries = 0;
    int retries = 0;
    /// Of the last battle.
    int battleFrames = 0;
    /// The cheapest step on the upgrade screen at the last visit, 0 when all tracks are full; none before the first.
    std::optional<int> cheapestStep;
    bool upgradeWanted = false;
    bool hangarDue = false;
    /// The battle whose result was printed, so that each prints once.
    bool resultShown = false;
    /// Actions taken on the same screen without its going.
    int stalledActions = 0;
    std::string lastScreen;
    long long screenSince = 0;
    /// Why the last touch on it failed.
    std::string lastRefusal;
};

} // namespace drive
