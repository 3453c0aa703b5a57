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
};

} // namespace desktop
