#include "app/AppDelegate.h"
#include "desktop/DesktopGame.h"
#include "desktop/StartError.h"
#include "tessel/base/Log.h"
#include "tessel/window/Window.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

namespace {

std::filesystem::path usualSaveFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder{SDL_GetPrefPath(nullptr, "freshjet"), SDL_free};
    if (!folder)
        throw desktop::StartError{"There is no folder for user data; name one with --save-dir."};
    return folder.get();
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App program{"FreshJet, a portrait shoot-'em-up. The mouse is the finger, and Esc is the back key.",
                     "freshjet"};
    desktop::Options options;
    if (const auto status = options.parse(program, argc, argv))
        return *status;
    if (options.saveFolder.empty())
        options.saveFolder = usualSaveFolder();

    const desktop::DesktopGame game{options};
    std::string error;
    const auto window = tessel::Window::open(AppDelegate::TITLE, options.frameSize, AppDelegate::GL_CONTEXT, error);
    if (!window)
        throw desktop::StartError{error};
    return window->run(AppDelegate::install()) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const desktop::StartError& error) {
    tessel::log("%s", error.what());
    return EXIT_FAILURE;
}
