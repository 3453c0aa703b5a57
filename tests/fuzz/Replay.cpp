// Runs each file named, or each file of each folder named, through the reader; with no names, its seeds.

#include "tests/fuzz/Fuzzing.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

void replay(const std::string& input) {
    // The result is dropped, so an input refused with -1 still counts as read.
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

void replayFile(const std::filesystem::path& file) {
    std::ifstream stream{file, std::ios::binary};
    replay({std::istreambuf_iterator<char>{stream}, {}});
}

} // namespace

int main(int argc, char** argv) {
    // As under libFuzzer, this runs once before any input. It may end the program itself, when
    // asked to write the seeds.
    LLVMFuzzerInitialize(&argc, &argv);
    int count = 0;
    for (int arg = 1; arg < argc; ++arg) {
        if (std::filesystem::is_directory(argv[arg])) {
            // `replayFile` returns nothing, so the comma with `true` lets it stand in the
            // condition, and only regular files are read and counted.
            for (const auto& entry : std::filesystem::recursive_directory_iterator{argv[arg]})
                if (entry.is_regular_file() && (replayFile(entry.path()), true))
                    ++count;
        } else {
            replayFile(argv[arg]);
            ++count;
        }
    }
    if (argc == 1)
        for (const std::string& seed : fuzzing::seeds())
            replay(seed), ++count;
    std::cout << count << " inputs read" << std::endl;
    return 0;
}
