#include "tessel/net/UrlOpener.h"

#include "tessel/base/Log.h"

#include <SDL.h>

namespace tessel {

namespace {

std::function<void(const std::string&)> replacement;

} // namespace

bool openUrl(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://") && !url.starts_with("mailto:"))
        return false;
    if (replacement) {
        replacement(url);
        return true;
    }
    const bool opened = SDL_OpenURL(url.c_str()) == 0;
    if (!opened)
        log("Cannot open %s: %s", url.c_str(), SDL_GetError());
    return opened;
}

void setUrlHandler(std::function<void(const std::string&)> handler) {
    replacement = std::move(handler);
}

} // namespace tessel
