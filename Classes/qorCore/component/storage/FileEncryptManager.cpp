/*
 * Joins an asset from the two parts that its descriptor names. A part is read through the
 * installed file system, so it may have a descriptor of its own, and `getUnencryptData` then runs
 * again inside itself. The file-level state ties these nested calls together: `assembling` breaks
 * circles, and `partsRead` counts over the whole tree.
 */
#include "qorCore/component/storage/FileEncryptManager.h"

#include "qorCore/component/editorData/InputStream.h"
#include "qorCore/component/storage/FileUtilsExtendAndroid.h"
#include "tessel/base/Log.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

namespace cc {
namespace {

using Path = std::filesystem::path;

/// The descriptors whose parts are being read right now, in their normal form.
std::set<Path> assembling;
/// The descriptor that the file being read was started from, and how many parts it has read so far, those of the
/// descriptors under it too.
std::string outermost;
int partsRead = 0;

tessel::Bytes readPart(const std::string& name, std::uintmax_t limit) {
    const Path path = name;
    const bool leavesPack = path.is_absolute() || std::find(path.begin(), path.end(), "..") != path.end();
    // The part "a/b" is circular if "a/b.meta" is in the set. The set holds normal forms, so
    // "a/./b" is recognised too.
    const bool circular = assembling.contains(Path(name + FileEncryptManager::DESCRIPTOR_SUFFIX).lexically_normal());
    if (name.empty() || leavesPack || circular) {
        return {};
    }
    if (++partsRead > FileEncryptManager::MAX_PARTS) {
        // Only the first part over the limit, number 257, writes the message; the later ones are
        // refused silently.
        if (partsRead == FileEncryptManager::MAX_PARTS + 1) {
            tessel::log("%s names more than %d parts, and those after them count as empty", outermost.c_str(),
                        FileEncryptManager::MAX_PARTS);
        }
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
    // The low byte alone is the key: 0x1234 gives 0x34. The fields have no markers, so these reads
    // must stay in the order of the file.
    const auto key = static_cast<std::uint8_t>(descriptor.ReadJInt16());
    const int scrambledCount = descriptor.ReadInt8();
    const std::string firstName = descriptor.ReadEncryptStringUTF8();
    const std::string secondName = descriptor.ReadEncryptStringUTF8();
    const Path self = Path(descriptorPath).lexically_normal();
    // An empty set means that this is the outermost call. A nested one must not reset the count,
    // or the limit would never be reached.
    if (assembling.empty()) {
        outermost = descriptorPath;
        partsRead = 0;
    }
    // The insert comes last, so a damaged descriptor leaves no entry behind. If the path is there
    // already, an outer call owns the entry and will erase it.
    if (!descriptor.isIntact() || !assembling.insert(self).second) {
        return {};
    }
    tessel::Bytes asset = readPart(firstName, limit);
    // The subtraction is unsigned and relies on the first part being no longer than `limit`.
    const tessel::Bytes second = readPart(secondName, limit - asset.size());
    assembling.erase(self);

    // This runs before the parts are joined, so the second is never changed. A count of 100 on a
    // first part of 40 bytes changes those 40.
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
