#pragma once

#include <filesystem>
#include <string>

namespace support {

/// A new, empty folder that is removed with all it holds when this goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

/// Writes the bytes as they are, making the folders above the file.
void writeFile(const std::filesystem::path& file, const std::string& bytes);
/// Empty when the file can't be read.
std::string readFile(const std::filesystem::path& file);

} // namespace support
