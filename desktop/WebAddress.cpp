#include "desktop/WebAddress.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace desktop {

namespace {

constexpr std::string_view SCHEMES[]{"http://", "https://"};

bool startsWithNoCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

constexpr int LAST_PORT = 65535;

/// A port is optional, but when its colon is there it is a number from 1 to the last port.
bool isPortOrNone(std::string_view afterHost) {
    if (afterHost.empty())
        return true;
    const char* end = afterHost.data() + afterHost.size();
    int port = 0;
    const auto [stop, error] = std::from_chars(afterHost.data() + 1, end, port);
    return afterHost[0] == ':' && error == std::errc{} && stop == end && port >= 1 && port <= LAST_PORT;
}

/// The host and port between the scheme and the path, after any user name: a name or IPv4 address, or an IPv6
/// address in brackets.
bool isHostAndPort(std::string_view authority) {
    if (const auto at = authority.rfind('@'); at != authority.npos)
        authority.remove_prefix(at + 1);
    if (authority.starts_with('[')) {
        const auto closing = authority.find(']');
        return closing != authority.npos && closing > 1 && isPortOrNone(authority.substr(closing + 1));
    }
    const auto colon = authority.find(':');
    return colon != 0 && !authority.empty() && isPortOrNone(authority.substr(std::min(colon, authority.size())));
}

} // namespace

bool isWebAddressOrEmpty(std::string_view text) {
    if (text.empty())
        return true;
    if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
        return false;
    const auto* scheme = std::find_if(std::begin(SCHEMES), std::end(SCHEMES),
                                      [&](std::string_view one) { return startsWithNoCase(text, one); });
    if (scheme == std::end(SCHEMES))
        return false;
    const std::string_view rest = text.substr(scheme->size());
    return isHostAndPort(rest.substr(0, rest.find_first_of("/?#")));
}

} // namespace desktop
