#pragma once

#include <string>
#include <string_view>

namespace tessel {

/// The code points of a text. Each byte that is not part of valid UTF-8 gives U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);

} // namespace tessel
