#pragma once

#include "tessel/files/FileSystem.h"

namespace cc {

/// The engine's file system with the asset layer under it: a file's descriptor wins over the plain file.
/// Existence tests still see only plain files.
class FileUtilsExtendAndroid : public tessel::FileSystem {
public:
    /// The parts behind a descriptor share the limit of the file that they make.
    tessel::Bytes getDataFromFile(const std::string& path, std::uintmax_t limit = MAX_FILE_BYTES) override;
    std::string getStringFromFile(const std::string& path, std::uintmax_t limit = MAX_FILE_BYTES) override;
};

} // namespace cc
