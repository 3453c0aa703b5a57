#pragma once

#include <string>

namespace cc {

/// A machine of named groups of condition and action blocks, whatever its context.
class AIMachine {
public:
    enum class ActionRet_t {
        GoOn = 0,
        Done = 1, ///< The action list runs on; the machine stops after this block.
        Stop = 2, ///< The list and the machine stop at once.
    };

    virtual ~AIMachine() = default;
    /// A name that no group has leaves the machine with nothing to run.
    virtual void changeGroup(const std::string& name) = 0;
};

} // namespace cc
