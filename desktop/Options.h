#pragma once

#include "data/GameRules.h"
#include "tessel/base/Geometry.h"

#include <filesystem>
#include <optional>

namespace CLI {
class App;
}

namespace desktop {

/// What the command line says about where the game's files are and how large its screen is.
struct Options {
    /// Adds the four options to the program's own, and reads the command line. When the program is to end at once,
    /// after its help or one line about a wrong option, this gives the exit status.
    std::optional<int> parse(CLI::App& program, int argc, char** argv);

    std::filesystem::path dataFolder = FRESHJET_PACK_DIR;
    std::filesystem::path saveFolder;
    /// Empty is "settings.json" in the save folder, if there is one.
    std::filesystem::path settingsFile;
    tessel::Size frameSize{qor::DESIGN_WIDTH, qor::DESIGN_HEIGHT};
};

} // namespace desktop
