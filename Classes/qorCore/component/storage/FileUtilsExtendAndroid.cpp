/*
 * Looks for a descriptor at each read, "ui/a.png.meta" for "ui/a.png", and lets
 * `FileEncryptManager` build the content if there is one. Otherwise the base class reads the plain
 * file; the qualified call keeps the override from calling itself.
 */
#include "qorCore/component/storage/FileUtilsExtendAndroid.h"

#include "qorCore/component/storage/FileEncryptManager.h"

namespace cc {

tessel::Bytes FileUtilsExtendAndroid::getDataFromFile(const std::string& path, std::uintmax_t limit) {
    const std::string descriptor = path + FileEncryptManager::DESCRIPTOR_SUFFIX;
    return isFileExist(descriptor) ? FileEncryptManager::getUnencryptData(descriptor, limit)
                                   : FileSystem::getDataFromFile(path, limit);
}

std::string FileUtilsExtendAndroid::getStringFromFile(const std::string& path, std::uintmax_t limit) {
    const std::string descriptor = path + FileEncryptManager::DESCRIPTOR_SUFFIX;
    return isFileExist(descriptor) ? FileEncryptManager::getUnencryptString(descriptor, limit)
                                   : FileSystem::getStringFromFile(path, limit);
}

} // namespace cc
