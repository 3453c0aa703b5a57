#pragma once

#include <cstdint>

namespace qor {

/// A moment as the player state keeps it: whole seconds since the epoch. It has 64 bits, so that it goes on past
/// 2038; a stamp saved as decimal text reads back the same either way.
using TimeStamp = std::int64_t;

} // namespace qor
