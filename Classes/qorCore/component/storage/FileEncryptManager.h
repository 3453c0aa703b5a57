#pragma once

#include "tessel/files/FileSystem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cc {

/// The asset layer. Any file of the data pack may be shipped as a descriptor, its path with ".meta" appended, that
/// names two part files; the start of the first part is scrambled.
class FileEncryptManager {
public:
    static constexpr const char* DESCRIPTOR_SUFFIX = ".meta";
    /// What one file may be made of, the parts of the descriptors that it names included: a few descriptors that
    /// each name the next twice would otherwise read parts for ever.
    static constexpr int MAX_PARTS = 256;

    /// Puts the layer under every file read of the engine and the game. Only the first call does anything.
    static void active();

    /// The two parts joined. A part counts as empty when it cannot be read, is absolute, has a ".." step or is itself
    /// being assembled. The parts share the asset's limit: the second may have what the first leaves, and one over
    /// what it may have is refused from its size, so that descriptors that name parts twice cannot fill the memory.
    static std::vector<std::uint8_t> getUnencryptData(const std::string& descriptorPath,
                                                      std::uintmax_t limit = tessel::FileSystem::MAX_FILE_BYTES);
    static std::string getUnencryptString(const std::string& descriptorPath,
                                          std::uintmax_t limit = tessel::FileSystem::MAX_FILE_BYTES);
};

} // namespace cc
