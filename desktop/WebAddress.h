#pragma once

#include <string_view>

namespace desktop {

/// Whether the text is an http or https address with a host, which is the only kind of address that the game reaches
/// or opens: another scheme could reach the machine's own files or another kind of server. Empty is none.
bool isWebAddressOrEmpty(std::string_view text);

} // namespace desktop
