#pragma once

#include <functional>
#include <utility>

namespace cc {

/// Calls a handler slot unless it is empty. It calls a copy, so the handler may replace or clear its own slot.
template <class... Parameters, class... Arguments>
void callIfSet(std::function<void(Parameters...)> handler, Arguments&&... arguments) {
    if (handler) {
        handler(std::forward<Arguments>(arguments)...);
    }
}

} // namespace cc
