/*
 * Checks that a set clock advances with the engine's frames and that the random streams repeat
 * from their seeds.
 */
#include "tessel/base/Clock.h"
#include "tessel/base/Random.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using tessel::Random;

// At 60 frames a second, 59 frames stay within the last second of the 28th. The 60th reaches
// midnight, and 2026 has no 29 February.
TEST(Clock, OnceSetItMovesWithTheFrames) {
    support::TestEngine engine;
    tessel::Clock::setLocal(2026, 2, 28, 23, 59, 59);
    engine.runFrames(59);
    EXPECT_EQ(tessel::Clock::localTime().tm_mday, 28);
    engine.runFrames(1);
    EXPECT_EQ(tessel::Clock::localTime().tm_mday, 1);
}

TEST(Random, The48BitStreamIsThePosixOne) {
    Random::seedRun(0);
    Random::seed48(1'772'452'800);
    srand48(1'772'452'800);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(Random::next48(), lrand48());
}

TEST(Random, ARunsSeedDecidesBothStreamsEvenAfterAReseed) {
    const auto run = [](unsigned seed) {
        Random::seedRun(seed);
        Random::seed48(5);
        return std::pair<long, float>{Random::next48(), Random::unit()};
    };
    EXPECT_EQ(run(1), run(1));
    EXPECT_NE(run(1).first, run(2).first);
    EXPECT_NE(run(1).second, run(2).second);

    // The bounds may come in either order and both are included. The last run above fixed the
    // seed, so the 200 draws are the same each time.
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(Random::integer(1, -2));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
}

} // namespace
