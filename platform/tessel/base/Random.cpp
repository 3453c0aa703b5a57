/*
 * Keeps two separate generators, a 48-bit state stepped by `nrand48` and a Mersenne Twister behind
 * the ranges and fractions, which `seedRun` restarts together.
 */
#include "tessel/base/Random.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>

namespace tessel {

namespace {

constexpr unsigned short LOW_WORD_48 = 0x330E;
constexpr std::uint32_t SEED_SPREAD = 0x9E3779B9;

std::array<unsigned short, 3> state48{LOW_WORD_48, 0, 0};
std::uint32_t runSalt = 0;
std::mt19937 engine{std::random_device{}()};

} // namespace

void Random::seed48(long seed) {
    const auto mixed = static_cast<std::uint32_t>(seed) ^ runSalt;
    state48 = {LOW_WORD_48, static_cast<unsigned short>(mixed), static_cast<unsigned short>(mixed >> 16)};
}

long Random::next48() {
    return nrand48(state48.data());
}

// The standard distributions differ between libraries, so the ranges are mapped here.
int Random::integer(int low, int high) {
    const auto [from, to] = std::minmax<std::int64_t>({low, high});
    // Needs 64 bits, since the full int range spans 2^32 values.
    const auto span = static_cast<std::uint64_t>(to - from + 1);
    // Scales 32 random bits to the span: for 1 to 6, a draw of 2^31 gives 2^31 * 6 / 2^32 = 3, so
    // 4.
    return static_cast<int>(from + static_cast<std::int64_t>((engine() * span) >> 32));
}

float Random::unit() {
    // A float holds 24 bits exactly, so the largest result stays below 1 instead of rounding up to
    // it.
    return static_cast<float>(engine() >> 8) * 0x1p-24f;
}

void Random::seedRun(std::uint32_t seed) {
    runSalt = seed * SEED_SPREAD;
    engine.seed(seed);
    // Must follow the new salt, which it mixes in.
    seed48(0);
}

} // namespace tessel
