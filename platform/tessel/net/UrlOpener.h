#pragma once

#include <functional>
#include <string>

namespace tessel {

/// Hands an http, https or mailto address to the desktop's handler, without a shell. Any other text, the empty one
/// included, is ignored and gives false, as does a desktop that has no handler to start.
bool openUrl(const std::string& url);

/// Takes the addresses in place of the desktop; an empty function restores it.
void setUrlHandler(std::function<void(const std::string& url)> handler);

} // namespace tessel
