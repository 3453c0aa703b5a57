/*
 * Prepares texts for labels: cuts names to a byte limit, fills placeholders and formats the time
 * left.
 */
#include "forms/common/Texts.h"

#include "data/util/Tools.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace qor {

namespace {

constexpr std::size_t MAX_NAME_BYTES = 16;

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string replaced(std::string text, std::string_view place, const std::string& by) {
    // Only the first match is replaced, and a text without the placeholder comes back unchanged.
    if (const auto at = text.find(place); at != std::string::npos)
        text.replace(at, place.size(), by);
    return text;
}

} // namespace

std::string cutName(const std::string& name) {
    std::size_t length = std::min(name.size(), MAX_NAME_BYTES);
    // `name[length]` is the first byte to be dropped. If it continues a character, the cut would
    // split that character, so it moves back to where the character starts. Six characters of
    // three bytes make 18: byte 16 is a continuation, byte 15 is not, and five characters stay.
    while (length > 0 && length < name.size() && continuesCharacter(name[length]))
        --length;
    return name.substr(0, length);
}

std::string withNumber(std::string text, int number) {
    return replaced(std::move(text), "%d", std::to_string(number));
}

std::string withName(std::string text, const std::string& name) {
    return replaced(std::move(text), "%s", name);
}

std::optional<std::string> timeLeftText(TimeStamp startTime, int windowSeconds) {
    const int left = Tools::secondsLeft(startTime, windowSeconds);
    if (left <= 0)
        return std::nullopt;
    return Tools::toTimeHMS(left, TimeShowType::HoursMinutesSeconds);
}

} // namespace qor
