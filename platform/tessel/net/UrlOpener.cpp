/*
 * Hands web and mail addresses to a replacement handler if one is set, and otherwise to the system
 * through SDL. The scheme is checked before either, so the handler gets no other kind of address.
 */
#include "tessel/net/UrlOpener.h"

#include "tessel/base/Log.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace tessel {

namespace {

std::function<void(const std::string&)> replacement;

/// SDL hands addresses to this program on Linux, and reports success whether or not it could be started.
constexpr const char* LINUX_OPENER = "xdg-open";

bool isOnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    // An unset or empty PATH skips the loop and finds nothing.
    for (std::string_view rest = path ? path : ""; !rest.empty();) {
        const std::string_view folder = rest.substr(0, rest.find(':'));
        // Drops the folder and its colon; the last folder has no colon, hence the limit.
        rest.remove_prefix(std::min(rest.size(), folder.size() + 1));
        // An empty entry between colons stands for the current directory.
        const std::filesystem::path file = std::filesystem::path{folder.empty() ? "." : folder} / program;
        if (access(file.c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

bool hasOpener() {
    return std::string_view{SDL_GetPlatform()} != "Linux" || isOnPath(LINUX_OPENER);
}

} // namespace

bool openUrl(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://") && !url.starts_with("mailto:"))
        return false;
    if (replacement) {
        replacement(url);
        return true;
    }
    if (!hasOpener()) {
        log("Cannot open %s: there is no %s to hand it to", url.c_str(), LINUX_OPENER);
        return false;
    }
    const bool opened = SDL_OpenURL(url.c_str()) == 0;
    if (!opened)
        log("Cannot open %s: %s", url.c_str(), SDL_GetError());
    return opened;
}

void setUrlHandler(std::function<void(const std::string&)> handler) {
    // An empty function brings back opening through the system.
    replacement = std::move(handler);
}

} // namespace tessel
