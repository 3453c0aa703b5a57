#include "desktop/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace desktop {

namespace {

constexpr std::string_view SCHEMES[]{"http://", "https://"};

bool startsWithNoCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

bool isWebAddressOrEmpty(std::string_view text) {
    if (text.empty())
        return true;
    if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
        return false;
    const auto* scheme = std::find_if(std::begin(SCHEMES), std::end(SCHEMES),
                                      [&](std::string_view one) { return startsWithNoCase(text, one); });
    return scheme != std::end(SCHEMES) && text.size() > scheme->size() && text[scheme->size()] != '/';
}

} // namespace desktop
