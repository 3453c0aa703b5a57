#pragma once

#include <cstdint>

namespace tessel {

/// The one way to chance. There are two streams: the POSIX 48-bit generator, which the game seeds and rolls itself,
/// and the engine's own, for particles and spreads.
class Random {
public:
    /// `srand48` and `lrand48` on a state that no library shares.
    static void seed48(long seed);
    static long next48();

    /// From `low` to `high`, both included. Reversed bounds are swapped.
    static int integer(int low, int high);
    /// From `low` up to, not including, `high`.
    static float real(float low, float high) { return low + (high - low) * unit(); }
    /// In [0, 1).
    static float unit();
    /// In [-1, 1).
    static float signedUnit() { return real(-1, 1); }

    /// Makes a run repeatable: restarts both streams, and mixes the seed into every later `seed48`, so that two
    /// seeds give two runs although the game reseeds from the clock. Seed 0 leaves `seed48` equal to `srand48`.
    static void seedRun(std::uint32_t seed);
};

} // namespace tessel
