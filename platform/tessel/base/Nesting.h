#pragma once

#include <string>
#include <string_view>

namespace tessel {

/// How many levels data may nest: the blocks of a layout and the nodes built from it, the bones of a skeleton, the
/// emitters of a particle effect, the children of an editor action, the values of a property list. Every reader of
/// such data refuses deeper data whole, so that no walk of the tree can exhaust the stack, nor take a time that grows
/// with the square of the depth. A designer's deepest tree is a tenth of it.
constexpr int MAX_NESTING_DEPTH = 64;

/// The one line that refuses `what` (a file, or a form being built) for nesting deeper than `MAX_NESTING_DEPTH`.
std::string nestedTooDeep(std::string_view what);
/// Logs that line.
void logNestedTooDeep(std::string_view what);

} // namespace tessel
