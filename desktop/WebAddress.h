#pragma once

#include <string_view>

namespace desktop {

/// Whether the text is an http or https address with a host, and a port from 1 to 65535 where it names one, which is
/// the only kind of address that the game reaches or opens: another scheme could reach the machine's own files or
/// another kind of server, and a port past the range would fail every request. Empty is none.
bool isWebAddressOrEmpty(std::string_view text);

/// What `isWebAddressOrEmpty` takes, as a user reads it after "must be".
constexpr const char* WEB_ADDRESS_RULE = "an http or https address, with a port from 1 to 65535 if any, or empty";

} // namespace desktop
