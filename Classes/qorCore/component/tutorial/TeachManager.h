#pragma once

#include "qorCore/component/base/SingletonT.h"

namespace cc {

/// Knows which tutorial sequence is running. Lists and forms ask it, and hold back their own handling meanwhile.
class TeachManager : public SingletonT<TeachManager> {
public:
    /// -1 while none runs.
    int getCurrentSequence() const { return currentSequence; }
    bool isTeaching() const { return currentSequence >= 0; }

private:
    int currentSequence = -1;
};

} // namespace cc
