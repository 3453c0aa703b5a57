#pragma once

#include "tessel/files/FileSystem.h"

namespace cc {

/// The engine's file system with the asset layer under it: a file's descriptor wins over the plain file.
/// Existence tests still see only plain files.
class FileUtilsExtendAndroid : public tessel::FileSystem {
public:
    tessel::Bytes getDataFromFile(const std::string& path) override;
    std::string getStringFromFile(const std::string& path) override;
};

} // namespace cc
