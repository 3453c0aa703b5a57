#pragma once

#include <cstddef>

namespace tessel {

/// How many turns ahead a walk over thousands of scattered objects asks for them.
inline constexpr std::size_t PREFETCH_DISTANCE = 8;

/// Starts fetching an object into the cache, as far as a sprite with some state of its own reaches. Null is ignored.
inline void prefetchObject(const void* object) {
    constexpr std::size_t CACHE_LINE = 64;
    constexpr std::size_t REACH = 10 * CACHE_LINE;
    for (std::size_t offset = 0; object && offset < REACH; offset += CACHE_LINE)
        __builtin_prefetch(static_cast<const char*>(object) + offset);
}

} // namespace tessel
