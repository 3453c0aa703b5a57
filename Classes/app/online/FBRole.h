#pragma once

#include <string>

/// The player's social profile, from the JSON that the host gives. What it lacks is empty.
struct FBRole {
    explicit FBRole(const std::string& json) { praseJson(json); }
    void praseJson(const std::string& json);

    std::string name;
    std::string id;
    /// An address.
    std::string picture;
};
