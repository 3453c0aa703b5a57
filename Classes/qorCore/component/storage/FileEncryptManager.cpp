#include "qorCore/component/storage/FileEncryptManager.h"

#include "qorCore/component/editorData/InputStream.h"
#include "qorCore/component/storage/FileUtilsExtendAndroid.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

namespace cc {
namespace {

using Path = std::filesystem::path;

/// The descriptors whose parts are being read right now, in their normal form.
std::set<Path> assembling;

tessel::Bytes readPart(const std::string& name, std::uintmax_t limit) {
    const Path path = name;
    const bool leavesPack = path.is_absolute() || std::find(path.begin(), path.end(), "..") != path.end();
    const bool circular = assembling.contains(Path(name + FileEncryptManager::DESCRIPTOR_SUFFIX).lexically_normal());
    if (name.empty() || leavesPack || circular) {
        return {};
    }
    return tessel::FileSystem::instance().getDataFromFile(name, limit);
}

} // namespace

void FileEncryptManager::active() {
    static bool installed = false;
    if (!std::exchange(installed, true)) {
        tessel::FileSystem::replace(std::make_unique<FileUtilsExtendAndroid>());
    }
}

std::vector<std::uint8_t> FileEncryptManager::getUnencryptData(const std::string& descriptorPath,
                                                               std::uintmax_t limit) {
    InputStream descriptor(descriptorPath);
    const auto key = static_cast<std::uint8_t>(descriptor.ReadJInt16());
    const int scrambledCount = descriptor.ReadInt8();
    const std::string firstName = descriptor.ReadEncryptStringUTF8();
    const std::string secondName = descriptor.ReadEncryptStringUTF8();
    const Path self = Path(descriptorPath).lexically_normal();
    if (!descriptor.isIntact() || !assembling.insert(self).second) {
        return {};
    }
    tessel::Bytes asset = readPart(firstName, limit);
    const tessel::Bytes second = readPart(secondName, limit - asset.size());
    assembling.erase(self);

    for (int index = 0; index < scrambledCount && index < std::ssize(asset); ++index) {
        asset[index] ^= key;
    }
    asset.insert(asset.end(), second.begin(), second.end());
    return asset;
}

std::string FileEncryptManager::getUnencryptString(const std::string& descriptorPath, std::uintmax_t limit) {
    const tessel::Bytes asset = getUnencryptData(descriptorPath, limit);
    return {asset.begin(), asset.end()};
}

} // namespace cc
