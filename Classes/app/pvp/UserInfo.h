#pragma once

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
};
