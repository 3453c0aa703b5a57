#pragma once

#include "qorCore/component/ai/AIMachineT.h"

#include <cstdint>

// The conditions and actions that need to know nothing of the game.
namespace cc::aiCond {

enum OptSymbol { EQUAL = 1, NOT_EQUAL, GREATER, AT_LEAST, LESS, AT_MOST, MULTIPLE_OF, SHARES_BITS, HAS_BITS };

/// False for an unknown operator, and for a multiple of 0.
constexpr bool getValueByOptSymbol(int op, int a, int b) {
    switch (op) {
    case EQUAL: return a == b;
    case NOT_EQUAL: return a != b;
    case GREATER: return a > b;
    case AT_LEAST: return a >= b;
    case LESS: return a < b;
    case AT_MOST: return a <= b;
    case MULTIPLE_OF: return b != 0 && std::int64_t{a} % b == 0;
    case SHARES_BITS: return (a & b) > 0;
    case HAS_BITS: return (a | b) > 0;
    default: return false;
    }
}

struct CondAlways {
    bool operator()(auto& /*machine*/, auto& /*context*/) const { return true; }
};

/// Holds in the first step after a group is entered.
struct CondOnEnterGroup {
    bool operator()(auto& /*machine*/, auto& context) const { return context.groupFrames == 1; }
};

template <class Context>
struct OptAndT {
    typename AIMachineT<Context>::Condition first, second;

    bool operator()(AIMachineT<Context>& machine, Context& context) const {
        return first(machine, context) && second(machine, context);
    }
};

template <class Context>
struct OptOrT {
    typename AIMachineT<Context>::Condition first, second;

    bool operator()(AIMachineT<Context>& machine, Context& context) const {
        return first(machine, context) || second(machine, context);
    }
};

} // namespace cc::aiCond

namespace cc::aiAction {

template <class Context>
struct ActionChangeGroupT {
    std::string name;

    AIMachine::ActionRet_t operator()(AIMachineT<Context>& machine, Context& /*context*/) const {
        machine.changeGroup(name);
        return AIMachine::ActionRet_t::Done;
    }
};

/// A list of actions, which is done when any of them is.
template <class Context>
class ActionMulitT : public ActionBase<Context> {
public:
    using Answer = AIMachine::ActionRet_t;

    void push(typename AIMachineT<Context>::Action action) { actions.push_back(std::move(action)); }

    Answer call(AIMachineT<Context>& machine, Context& context) override {
        Answer result = Answer::GoOn;
        for (const auto& action : actions) {
            const Answer answer = action(machine, context);
            if (answer != Answer::GoOn)
                result = Answer::Done;
            if (answer == Answer::Stop)
                break;
        }
        return result;
    }

private:
    std::vector<typename AIMachineT<Context>::Action> actions;
};

} // namespace cc::aiAction
