#pragma once

#include <string>

struct UserInfo;

namespace qor {

/// What multiplies the jewel score of a race into its final score.
struct RaceFactors {
    /// Of the race that the player has just flown. A finished race is entered in the list of the early ends.
    static RaceFactors ofOwnRace(int sampleCount);
    /// Worked back from a record, which keeps only the scores. The index is the racer's in the final ranking.
    static RaceFactors ofRecord(const UserInfo& racer, int index);

    // The score with the first one, two and three factors applied.
    int afterHits(int score) const;
    int afterFinish(int score) const;
    int finalScore(int score) const;

    /// Four characters at most.
    std::string powerText() const;

    float hits = 1;   ///< Highest for a plane that was never hit.
    float finish = 1; ///< Highest for the first to clear the course.
    float power = 1;
};

} // namespace qor
