/*
 * Registers the options so that parsing writes straight into the fields of `Options`, and turns
 * whatever ends the program early into an exit status.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace desktop {

namespace {

constexpr int SHORTEST_SIDE = 120;
constexpr int LONGEST_SIDE = 4096;

tessel::Size parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char more = 0;
    // Exactly two conversions must succeed: "480x854" gives 2, while "480x854p" also fills `more`
    // and gives 3. Five characters at most keep each number within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &more) != 2 ||
        std::min(width, height) < SHORTEST_SIDE || std::max(width, height) > LONGEST_SIDE)
        throw CLI::ValidationError("--size", "expected WxH, each from 120 to 4096, such as 480x854");
    return tessel::Size{tessel::Vec2{width, height}};
}

} // namespace

std::optional<int> Options::parse(CLI::App& program, int argc, char** argv) {
    // The program keeps references to these fields, so this object must stay in place while the
    // program can still parse.
    program.add_option("--data", dataFolder, "The data pack (default: the sample pack)")->type_name("DIR");
    program.add_option("--save-dir", saveFolder, "Where the save is kept")->type_name("DIR");
    program.add_option("--settings", settingsFile, "The settings (default: settings.json beside the save)")
        ->type_name("FILE");
    program
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { frameSize = parseSize(text); },
            "The screen in pixels (default: 480x854)")
        ->type_name("WxH");
    program.set_version_flag("--version", "FreshJet " FRESHJET_VERSION);
    program.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return std::string{error.what()} + " (see --help)\n"; });
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version arrive here as well, since CLI11 throws for them too; `exit()` prints
        // their text and returns 0.
        return program.exit(error);
    }
    return std::nullopt;
}

} // namespace desktop
