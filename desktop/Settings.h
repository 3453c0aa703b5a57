#pragma once

#include "app/GameSettings.h"
#include "desktop/HostAnswers.h"

#include <filesystem>

namespace desktop {

/// The settings file of docs/settings.md. What it does not mention keeps its built-in value.
struct Settings {
    /// Throws `StartError` when the file is missing, is no JSON, or holds something unknown.
    static Settings read(const std::filesystem::path& file);

    GameSettings game;
    HostAnswers host;
    /// The font of every text that the pack's own fonts lack; empty for the one that the engine finds.
    std::filesystem::path font;
};

} // namespace desktop
