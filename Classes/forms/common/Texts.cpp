#include "forms/common/Texts.h"

#include "data/util/Tools.h"

#include <algorithm>
#include <climits>

namespace qor {

namespace {

constexpr std::size_t MAX_NAME_BYTES = 16;

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string cutName(const std::string& name) {
    std::size_t length = std::min(name.size(), MAX_NAME_BYTES);
    while (length > 0 && length < name.size() && continuesCharacter(name[length]))
        --length;
    return name.substr(0, length);
}

std::optional<std::string> timeLeftText(TimeStamp startTime, int windowSeconds) {
    const int left = Tools::secondsLeft(startTime, windowSeconds);
    if (left <= 0)
        return std::nullopt;
    return Tools::toTimeHMS(left, TimeShowType::HoursMinutesSeconds);
}

} // namespace qor
