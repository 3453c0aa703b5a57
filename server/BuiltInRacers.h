#pragma once

#include <string>
#include <vector>

namespace server {

/// A made-up player, so that every PvP tier has opponents. These never expire and cannot be removed.
struct BuiltInRacer {
    std::string userId;
    int tier = 0;
    /// A recorded race, as a client would upload it.
    std::string record;
};

const std::vector<BuiltInRacer>& builtInRacers();

} // namespace server
