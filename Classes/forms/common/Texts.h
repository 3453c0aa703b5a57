#pragma once

#include "data/util/TimeStamp.h"

#include <optional>
#include <string>

namespace qor {

/// A player's name cut to 16 bytes, at the end of a whole UTF-8 character.
std::string cutName(const std::string& name);

/// The text with its first "%d" replaced by the number. Texts from data are no formats, so they are not given to one.
std::string withNumber(std::string text, int number);
/// The same with "%s" and a name.
std::string withName(std::string text, const std::string& name);

/// What is left of a window that opened at `startTime`, as HH:MM:SS; nothing once it is over.
std::optional<std::string> timeLeftText(TimeStamp startTime, int windowSeconds);

} // namespace qor
