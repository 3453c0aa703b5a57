#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace support {

TempFolder::TempFolder() : TempFolder(std::filesystem::temp_directory_path()) {}

TempFolder::TempFolder(const std::filesystem::path& under) {
    std::string pattern = under / "freshjet-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Can't make a temporary folder");
    folder = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::filesystem::path programFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // Some file systems flush a file that is overwritten in place, and tests write one thousands of times.
    std::filesystem::remove(file);
    if (!(std::ofstream(file, std::ios::binary) << bytes))
        throw std::runtime_error("Can't write " + file.string());
}

void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    using Options = std::filesystem::copy_options;
    std::error_code error;
    std::filesystem::copy(from, to, Options::recursive | Options::create_hard_links, error);
    if (!error)
        return;
    // Writing over a link that was made would change the original.
    for (const auto& made : std::filesystem::directory_iterator(to))
        std::filesystem::remove_all(made);
    std::filesystem::copy(from, to, Options::recursive);
}

std::string readFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

std::string withoutName(const std::filesystem::path& file, const std::string& name) {
    // A name is stored behind its length in two bytes.
    const std::string stored = std::string{'\0', static_cast<char>(name.size())} + name;
    std::string spoilt = readFile(file);
    for (auto at = spoilt.find(stored); at != std::string::npos; at = spoilt.find(stored, at))
        spoilt[at + stored.size() - 1] = '#';
    return spoilt;
}

} // namespace support
