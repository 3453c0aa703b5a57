#pragma once

#include <filesystem>
#include <string>

namespace support {

/// A new, empty folder that is removed with all it holds when this goes.
class TempFolder {
public:
    TempFolder();
    /// One inside the folder given, for what must not depend on how the temporary folder is mounted: a program that
    /// a test writes and runs, say, where that folder may forbid running programs.
    explicit TempFolder(const std::filesystem::path& under);
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

/// Writes the bytes as they are, making the folders above the file.
/// The folder of the running test program, which a build always lets run programs.
std::filesystem::path programFolder();
void writeFile(const std::filesystem::path& file, const std::string& bytes);
/// Empty when the file can't be read.
std::string readFile(const std::filesystem::path& file);
/// A copy of the folder whose files are links to the originals where the two share a file system, and copies where
/// they don't. A test changes such a file by putting another in its place.
void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to);
/// An editor data file with every mention of the name spoilt, so that it is whole but lacks what has that name.
std::string withoutName(const std::filesystem::path& file, const std::string& name);

} // namespace support
