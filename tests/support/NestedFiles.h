#pragma once

#include <string>
#include <utility>
#include <vector>

namespace support {

/// Files of each kind of nested data, so many levels deep, for the tests and the fuzzers.
namespace nested {

/// A layout file of the forms, each a chain of boxes as many levels deep as given, every box inside the one before.
/// The boxes are named after their form and level: "logo1", "logo2" ...
std::string layout(const std::vector<std::pair<std::string, int>>& forms);
/// An action file of one control action, with initial data, whose action has one child at each level.
std::string actions(int levels);
/// An extended particle file of the group "group", its layer, and a chain of emitters below them.
std::string particles(int levels);
/// A skeleton whose bones each have the one before as parent.
std::string skeleton(int levels);
/// A property list of arrays inside arrays.
std::string propertyList(int levels);

} // namespace nested
} // namespace support
