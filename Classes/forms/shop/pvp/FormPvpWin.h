#pragma once

#include "forms/common/Form.h"
#include "forms/shop/pvp/RaceFactors.h"

namespace qor {

/// The end of a race. Three factors slide in and raise the player's score; then the racers are ranked anew, the result
/// is booked and uploaded, and the box of that place waits to be opened.
class FormPvpWin : public Form<FormPvpWin> {
public:
    explicit FormPvpWin(Parameters&& parameters);

private:
    enum class Scores { AtRaceEnd, Final };

    void initUIStatus();
    void initUI(Scores scores);
    void showSelfPos();
    void initIfon();
    void slideIn(Name row, float delaySeconds, int score, Work then = {});
    void finish();
    void refreshRank();
    void rewardBox();
    /// Uploads the own record and the new tier.
    void subString() const;
    void showStatistics();
    void afterStatistics();

    tessel::Ref<cc::UIBase> marker;
    RaceFactors factors;
    int raceScore = 0;
    bool finishedCourse = false;
    int place = 0; ///< From 1; 0 while the player is not among the racers.
};

} // namespace qor
