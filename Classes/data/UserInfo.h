#pragma once

#include <algorithm>
#include <string>
#include <vector>

/// One racer of a PvP race: the player, or the recorded run of somebody else.
struct UserInfo {
    std::string id; ///< The name shown.
    int power = 0;
    std::string country;     ///< A two-letter code.
    std::string picture;     ///< An address.
    std::string proProp;     ///< '0' or '1' for each of the five props.
    std::vector<int> scores; ///< One sample every 3 s, then the final score.
    int planeID = 0;
    int die = 0;
    float rate = 0; ///< Wins in percent.

    // Each of these is 0 for a racer without scores.
    int lastScore() const { return scores.empty() ? 0 : scores.back(); }
    /// Of a whole recording: past its end the last sample holds, never the final score.
    int recordedScoreAt(int sample) const {
        const int lastSample = static_cast<int>(scores.size()) - 2;
        return scores.empty() ? 0 : scores[std::max(0, std::min(sample, lastSample))];
    }
    int lastRecordedSample() const { return recordedScoreAt(static_cast<int>(scores.size())); }
};
