#pragma once

#include "qorCore/component/ai/AIContext.h"
#include "qorCore/component/ai/AIMachine.h"

#include <string>

namespace qor {
class GameObject;
}

// What a boss's AI can do.
namespace qor::aiAction {

using Answer = cc::AIMachine::ActionRet_t;

/// Ends the step after its block.
struct ActionBreak {
    Answer operator()(cc::AIMachine& /*machine*/, cc::AINameContext& /*context*/) const { return Answer::Done; }
};

/// An action on the machine's enemy, which does nothing without one. The step goes on after it.
struct OwnerAction {
    virtual ~OwnerAction() = default;
    Answer operator()(cc::AIMachine& machine, cc::AINameContext& context) const;
    virtual void act(GameObject& /*owner*/, cc::AINameContext& /*context*/) const {}
};

/// The editor's group ids and attack tests mean nothing in this game.
struct ActionSetGameObjectGroupID : OwnerAction {};
struct ActionChangeHAtkTest : OwnerAction {};

/// Sets a named value, or adds to it.
struct ActionSetGameDataInContextEx : OwnerAction {
    ActionSetGameDataInContextEx(std::string name, bool add, int value)
        : name(std::move(name)), add(add), value(value) {}
    void act(GameObject& owner, cc::AINameContext& context) const override;

    std::string name;
    bool add;
    int value;
};

/// After a number of frames, shows the extended particle group of that name at the owner, or else that particle file.
struct ACtionCreateParticle : OwnerAction {
    ACtionCreateParticle(std::string name, int delay) : name(std::move(name)), delay(delay) {}
    void act(GameObject& owner, cc::AINameContext& context) const override;

    std::string name;
    int delay;
};

/// Calls one of the owner's operations with a number.
struct OwnerCall : OwnerAction {
    using Operation = void (GameObject::*)(int);

    OwnerCall(Operation operation, int argument) : operation(operation), argument(argument) {}
    void act(GameObject& owner, cc::AINameContext& context) const override;

    Operation operation;
    int argument;
};

struct ActionPlayAniAction : OwnerCall {
    explicit ActionPlayAniAction(int action);
};
struct ACtionActiveEmitter : OwnerCall {
    explicit ACtionActiveEmitter(int index);
};
struct ACtionInActiveEmitter : OwnerCall {
    explicit ACtionInActiveEmitter(int index);
};
struct ACtionChangeScriptVariable : OwnerCall {
    explicit ACtionChangeScriptVariable(int value);
};

} // namespace qor::aiAction
