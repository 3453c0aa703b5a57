#include "app/AppDelegate.h"
#include "desktop/DesktopGame.h"
#include "desktop/StartError.h"
#include "tessel/base/Log.h"
#include "tessel/window/Window.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <optional>

// The GNU C library's own tuning, which other C libraries lack.
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

namespace fs = std::filesystem;

/// The folder that a variable names, when it names one: the XDG base directories ignore an empty or relative path.
std::optional<fs::path> folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && fs::path{value}.is_absolute() ? std::optional{fs::path{value}} : std::nullopt;
}

/// Where SDL keeps user data, found without SDL, which would make the folder at once, and would take an empty
/// XDG_DATA_HOME for the root. Nothing is written before the game knows that it can show itself.
fs::path usualSaveFolder() {
    if (const auto data = folderIn("XDG_DATA_HOME"))
        return *data / "freshjet";
    if (const auto home = folderIn("HOME"))
        return *home / ".local/share/freshjet";
    throw desktop::StartError{"There is no folder for user data; name one with --save-dir."};
}

void checkDisplay() {
    if (!tessel::Window::hasDisplay())
        throw desktop::StartError{tessel::Window::NO_DISPLAY};
}

/// Pictures and sounds are decoded into large blocks that live for a moment. The C library would learn from the first
/// ones freed to keep such blocks in its heap, where they stay resident long after; a fixed threshold gives each back
/// to the system as it is freed, as a phone's allocator does. `mallopt` is the GNU C library's; with another, its
/// allocator keeps its own ways.
void returnLargeBlocksAtOnce() {
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK_BYTES = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
}

} // namespace

int main(int argc, char** argv) try {
    returnLargeBlocksAtOnce();
    CLI::App program{"FreshJet, a portrait shoot-'em-up. The mouse is the finger, and Esc is the back key.",
                     "freshjet"};
    desktop::Options options;
    if (const auto status = options.parse(program, argc, argv))
        return *status;
    if (options.saveFolder.empty())
        options.saveFolder = usualSaveFolder();

    desktop::DesktopGame game{options, checkDisplay};
    bool ran = false;
    {
        std::string error;
        const auto window = tessel::Window::open(AppDelegate::TITLE, options.frameSize, AppDelegate::GL_CONTEXT, error);
        if (!window)
            throw desktop::StartError{error};
        ran = window->run(AppDelegate::install());
    }
    // A save that lacks the last changes is a failure, although the game itself ended well.
    const bool saved = game.finish();
    return ran && saved ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const desktop::StartError& error) {
    tessel::log("%s", error.what());
    return EXIT_FAILURE;
}
