#pragma once

#include "tessel/actions/Action.h"

#include <functional>

namespace qor {

/// An action that waits that many frames and then does the work.
tessel::FiniteTimeAction* afterFrames(int frames, std::function<void()> work);
/// An action that waits that many seconds and then does the work.
tessel::FiniteTimeAction* afterSeconds(float seconds, std::function<void()> work);

} // namespace qor
