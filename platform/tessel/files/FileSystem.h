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
    /// What one file may have, unless its reader allows less: many times the largest that a game reads, and little
    /// enough to hold in memory.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 64 << 20;

    virtual ~FileSystem() = default;

    static FileSystem& instance();
    /// The two folders belong to the process, so the replacement has them too.
    static void replace(std::unique_ptr<FileSystem> replacement);

    static void setDataFolder(std::string folder);
    static void setWritablePath(std::string folder);
    /// Where saves go. Ends in "/", or is empty when none was set.
    static const std::string& getWritablePath();

    /// The whole file; empty when it cannot be read, which is also noted as a missing file, or when it has more than
    /// `limit` bytes, which is refused from its size before a byte is read, with one log line that names it.
    virtual Bytes getDataFromFile(const std::string& path, std::uintmax_t limit = MAX_FILE_BYTES);
    /// The same as a text. Zero bytes and line ends stay as they are.
    virtual std::string getStringFromFile(const std::string& path, std::uintmax_t limit = MAX_FILE_BYTES);

    /// Logs the one line that refuses a file whole, for its size or what it holds, and keeps it as the reason.
    static void refuse(const std::string& path, const std::string& line);
    /// The line that last refused the file since the data folder was set; empty when none did.
    static std::string refusalOf(const std::string& path);

    /// Whether the plain file exists. Asking notes nothing as missing.
    bool isFileExist(const std::string& path) const;
    /// Where the file would be on disk; empty for an empty path or one that leaves the data pack.
    std::string fullPathForFilename(const std::string& path) const;
};

/// The path of `name` in the folder of `file`: ("a/b.plist", "c.png") gives "a/c.png".
std::string pathBeside(const std::string& file, const std::string& name);

} // namespace tessel
