#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tessel {

using Bytes = std::vector<std::uint8_t>;

/// Every file that the engine and the game read comes through here. A relative path names a file of the data pack
/// and cannot leave it. A game may put a subclass in its place to decode files on their way in.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    static FileSystem& instance();
    /// The two folders belong to the process, so the replacement has them too.
    static void replace(std::unique_ptr<FileSystem> replacement);

    static void setDataFolder(std::string folder);
    static void setWritablePath(std::string folder);
    /// Where saves go. Ends in "/", or is empty when none was set.
    static const std::string& getWritablePath();

    /// The whole file; empty when it cannot be read, which is also noted as a missing file.
    virtual Bytes getDataFromFile(const std::string& path);
    /// The same as a text. Zero bytes and line ends stay as they are.
    virtual std::string getStringFromFile(const std::string& path);

    /// Whether the plain file exists. Asking notes nothing as missing.
    bool isFileExist(const std::string& path) const;
    /// Where the file would be on disk; empty for an empty path or one that leaves the data pack.
    std::string fullPathForFilename(const std::string& path) const;
};

/// The path of `name` in the folder of `file`: ("a/b.plist", "c.png") gives "a/c.png".
std::string pathBeside(const std::string& file, const std::string& name);

} // namespace tessel
