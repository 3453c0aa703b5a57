#pragma once

#include "tessel/base/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessel {

/// The root of an XML property list; the null value when the text is not one. A `data` element stays base64 text.
Value parsePropertyList(std::string_view xml);

/// The same from a file of the data pack. A missing or corrupt file gives the null value and one log line.
Value readPropertyList(const std::string& path);

/// The numbers of a geometry text such as "{3,4}" or "{{0,0},{32,48}}", padded with zeros or cut to `count`.
std::vector<float> numbersInBraces(std::string_view text, std::size_t count);

} // namespace tessel
