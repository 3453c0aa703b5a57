/*
 * Checks that a wingman lags behind its plane and later makes up the missed moves, one frame's
 * worth per call.
 */
#include "battle/player/WingmanFormation.h"
#include "battle/player/Wingman.h"

#include <gtest/gtest.h>

namespace {

using qor::WingmanFormation;

TEST(WingmanFormation, MakesThePlanesMovesLaterAFrameAtATime) {
    // Past the end of the group models: a wingman without guns.
    const tessel::Ref<qor::Wingman> wingman{qor::Wingman::create(1'000'000, qor::PowerGrade::None)};
    WingmanFormation formation;
    formation.place(WingmanFormation::RIGHT, wingman);
    const auto at = [&wingman] { return wingman->getPosition(); };

    formation.startFrame();
    // True comes only from the move that starts the lag; the later ones here return false, even in
    // a new frame.
    EXPECT_TRUE(formation.holdBack({10, 0}));
    EXPECT_FALSE(formation.holdBack({5, 0}));
    EXPECT_EQ(at(), tessel::Vec2(-15, 0));
    formation.startFrame();
    EXPECT_FALSE(formation.holdBack({0, 4}));
    EXPECT_EQ(at(), tessel::Vec2(-15, -4));

    // The first call gives back 10 + 5 together, the second the 4.
    EXPECT_FALSE(formation.catchUp());
    EXPECT_EQ(at(), tessel::Vec2(0, -4));
    EXPECT_TRUE(formation.catchUp());
    EXPECT_EQ(at(), tessel::Vec2(0, 0));
    EXPECT_FALSE(formation.isBehind());
    EXPECT_TRUE(formation.catchUp());
    EXPECT_EQ(at(), tessel::Vec2(0, 0));
}

} // namespace
