/*
 * Plays a script with a `Driver` and tells the result by the exit code. The script is read before
 * the driver is built, because its text decides whether drawing is needed. Runtime errors on the
 * way are printed and end in failure.
 */
#include "tests/drive/Driver.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

std::string readScript(const std::string& file) {
    std::ifstream stream{file};
    // On some systems a directory opens as a stream without an error, so it is ruled out
    // separately.
    if (file != "-" && (!stream || std::filesystem::is_directory(file)))
        throw drive::Failure{"cannot read " + file};
    return {std::istreambuf_iterator<char>{file == "-" ? std::cin : stream}, {}};
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App program{"Plays FreshJet from a script, with no window. tests/plays/README.md has the commands.",
                     "freshjet-drive"};
    drive::DriverOptions options;
    std::string file;
    program.add_option("--seed", options.seed, "Decides every roll (default: 1)")->type_name("N");
    program.add_option("--clock", options.clock, "The local time at the start")
        ->type_name("TIME")
        ->capture_default_str();
    program.add_option("--commits", options.commitLog, "Adds the hash of each state that the save commits to FILE")
        ->type_name("FILE");
    program.add_option("SCRIPT", file, "The script; - is standard input")->required();
    if (const auto status = options.game.parse(program, argc, argv))
        return *status;

    const std::string script = readScript(file);
    // A plain text search, so "shot " in a comment counts too.
    options.canDraw = script.find("shot ") != std::string::npos;
    drive::Driver driver{options};
    driver.run(script);
    return driver.finish() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::runtime_error& error) {
    std::cerr << error.what() << std::endl;
    return EXIT_FAILURE;
}
