/*
 * Carries the moves between background and foreground, acting once however often a move is
 * reported, and works out the current language. The store is saved after the delegate has heard of
 * the background, so what the delegate writes there is saved too.
 */
#include "tessel/loop/Application.h"

#include "tessel/loop/Director.h"
#include "tessel/loop/View.h"
#include "tessel/storage/KeyValueStore.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace tessel {
namespace {

/// In the order of `Language`.
constexpr std::array<std::string_view, 10> LANGUAGE_CODES{"en", "zh", "fr", "it", "de", "es", "nl", "ru", "ko", "ja"};

std::optional<Language> chosenLanguage;

std::string_view localeName() {
    // LC_ALL overrides the others, as POSIX has it, and an empty variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return {};
}

} // namespace

void Application::enterBackground() {
    if (std::exchange(inBackground, true))
        return;
    if (View* view = Director::instance().getView())
        view->cancelTouches();
    applicationDidEnterBackground();
    KeyValueStore::instance().flush();
    KeyValueStore::instance().commit();
}

void Application::enterForeground() {
    if (std::exchange(inBackground, false))
        applicationWillEnterForeground();
}

Language Application::getCurrentLanguage() {
    if (chosenLanguage)
        return *chosenLanguage;
    const std::string_view locale = localeName();
    // "de_AT.UTF-8" is cut to "de", found at index 4, which is German. "C" or no locale at all
    // matches nothing and gives English.
    const auto found = std::ranges::find(LANGUAGE_CODES, locale.substr(0, locale.find_first_of("_.@")));
    return found == LANGUAGE_CODES.end() ? Language::English : static_cast<Language>(found - LANGUAGE_CODES.begin());
}

void Application::setCurrentLanguage(std::optional<Language> language) {
    chosenLanguage = language;
}

} // namespace tessel
