#pragma once

#include <string>

// How the player appears to others.
namespace qor {

/// The name of the social profile while one is logged in, else the stored one. `cutName` makes it fit a label.
std::string playerName();
/// "WW" until the look-up has answered.
const std::string& playerCountry();
/// The share of PvP races won: "75.0%".
std::string winRateText();

} // namespace qor
