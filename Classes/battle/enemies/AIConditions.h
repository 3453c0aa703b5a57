#pragma once

#include "qorCore/component/ai/AIContext.h"
#include "qorCore/component/ai/AIMachine.h"

#include <string>

// What a boss's AI can ask. Each `op` is a `cc::aiCond::OptSymbol`.
namespace qor::aiCond {

/// Compares the steps spent in the current group.
struct CondGroupTimerTest {
    int op;
    int value;

    bool operator()(cc::AIMachine& machine, cc::AINameContext& context) const;
};

/// In mode 1, whether the machine came from that group; in any other, whether it did not.
struct CondPreGroupNameTest {
    std::string name;
    int mode;

    bool operator()(cc::AIMachine& /*machine*/, cc::AINameContext& context) const {
        return (context.previousGroupName == name) == (mode == 1);
    }
};

/// Whether a draw from 0 to `highest`, both included, is below the threshold.
struct CondRandomValueTest {
    int threshold;
    int highest;

    bool operator()(cc::AIMachine& machine, cc::AINameContext& context) const;
};

/// Compares a named value, which is first made as -1 when it is missing.
struct CondContextDataInGameTest {
    std::string name;
    int op;
    int value;

    bool operator()(cc::AIMachine& machine, cc::AINameContext& context) const;
};

/// The editor's two tests of animations never hold in this game.
struct CondAniActionStateTest {
    bool operator()(cc::AIMachine& /*machine*/, cc::AINameContext& /*context*/) const { return false; }
};
struct CondObjAnimationActionTest : CondAniActionStateTest {};

/// Whether the owner is down to that share of its hit points.
struct CondObjectHPTest {
    int percent;

    bool operator()(cc::AIMachine& machine, cc::AINameContext& context) const;
};

/// Compares how far the player's plane is from the owner.
struct CondObjFindTest {
    /// The measure in the plane is the fourth power of the distance.
    enum Axis { HORIZONTAL = 0, VERTICAL = 1, PLANE = 2 };

    int axis;
    int op;
    int value;

    bool operator()(cc::AIMachine& machine, cc::AINameContext& context) const;
};

} // namespace qor::aiCond
