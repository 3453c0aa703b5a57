#pragma once

#include "tessel/scene/Node.h"

#include <vector>

namespace tessel {
class Action;
} // namespace tessel

namespace qor {

class GameLayer;

/// The PvP race of a battle: the player's jewel score, the three-minute clock, and the panel on the HUD that ranks the
/// player among five recorded runs every three seconds. The battle layer owns it: the clock ticks on the layer's
/// scheduler, and when it runs out the layer ends the battle in victory.
class PvpRace {
public:
    explicit PvpRace(GameLayer& layer) : layer(layer) {}

    /// Shows the score, the clock and the panel, and starts them; nothing when the HUD has no score.
    void start();
    /// At a won end: the clock stops and the panel slides out.
    void stop();
    /// Once a layer update: every three seconds the racers are ranked anew.
    void sample();

    /// Adds the points of a picked jewel to the score.
    void showJewelScore(int kind);
    /// Starts the clock, which ticks every second.
    void showTime();
    /// A tick: shows the time left, pulses red in the last seconds, and after the last one ends the battle in victory.
    void refreshTime(float seconds);
    /// Puts the racers' flags on the panel's rows.
    void initOppRank();
    /// Adds the player's score of now to its run, ranks the racers at that sample and turns the rows to show them.
    void refreshRank(int sample);
    /// The panel slides in for two seconds, at each new wave.
    void inAction();
    /// The panel slides out, at a won end.
    void outAction();

    /// The index of the last race sample.
    int getSample() const { return lastSample; }
    /// Turns the row of this place, counted from 0, when the racers are ranked anew. Its back stays hidden while it
    /// faces away.
    static void flipRow(tessel::Node& row, int index);
    /// The rows of the opponents that are still flying, or that crashed.
    std::vector<tessel::Node*> getAttackableRows() const;

private:
    static tessel::Action* flipOfRow(int index);

    GameLayer& layer;
    std::vector<tessel::Ref<tessel::Node>> rows;
    /// Seconds on the wall clock.
    long long startSeconds = 0;
    int frames = 0;
    int lastSample = 0;
    bool clockWarningArmed = false;
};

} // namespace qor
