#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cc {

/// The asset layer. Any file of the data pack may be shipped as a descriptor, its path with ".meta" appended, that
/// names two part files; the start of the first part is scrambled.
class FileEncryptManager {
public:
    static constexpr const char* DESCRIPTOR_SUFFIX = ".meta";

    /// Puts the layer under every file read of the engine and the game. Only the first call does anything.
    static void active();

    /// The two parts joined. A part counts as empty when it cannot be read, is absolute, has a ".." step or is itself
    /// being assembled.
    static std::vector<std::uint8_t> getUnencryptData(const std::string& descriptorPath);
    static std::string getUnencryptString(const std::string& descriptorPath);
};

} // namespace cc
