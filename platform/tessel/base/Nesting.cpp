#include "tessel/base/Nesting.h"

#include "tessel/base/Log.h"

namespace tessel {

void logNestedTooDeep(std::string_view what) {
    log("%.*s is nested deeper than %d levels, and is refused", static_cast<int>(what.size()), what.data(),
        MAX_NESTING_DEPTH);
}

} // namespace tessel
