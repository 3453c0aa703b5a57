/*
 * Words the refusal of overly deep data in one place, for callers that return it and those that
 * log it.
 */
#include "tessel/base/Nesting.h"

#include "tessel/base/Log.h"

namespace tessel {

std::string nestedTooDeep(std::string_view what) {
    return std::string{what} + " is nested deeper than " + std::to_string(MAX_NESTING_DEPTH) +
           " levels, and is refused";
}

void logNestedTooDeep(std::string_view what) {
    // Passed as an argument because a percent sign in `what` would be read as a format.
    log("%s", nestedTooDeep(what).c_str());
}

} // namespace tessel
