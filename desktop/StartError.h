#pragma once

#include <stdexcept>

namespace desktop {

/// Why the game cannot start, in one line for the user.
struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace desktop
