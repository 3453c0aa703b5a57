#include "qorCore/component/editorData/InputStream.h"

#include "qorCore/component/storage/FileEncryptManager.h"
#include "tessel/base/Log.h"
#include "tessel/base/Nesting.h"
#include "tessel/files/FileSystem.h"

#include <algorithm>
#include <cmath>

namespace cc {
namespace {

template <class T>
T readLittleEndian(BigEndianReader& reader) {
    std::uint64_t value = 0;
    int shift = 0;
    for (std::uint64_t byte : reader.take(sizeof(T))) {
        value |= byte << shift;
        shift += 8;
    }
    return static_cast<T>(value);
}

} // namespace

InputStream::InputStream(const std::string& path)
    : path(path), bytes(tessel::FileSystem::instance().getDataFromFile(path)), reader(bytes) {}

bool InputStream::canOpen(const std::string& path) {
    const tessel::FileSystem& files = tessel::FileSystem::instance();
    return files.isFileExist(path) || files.isFileExist(path + FileEncryptManager::DESCRIPTOR_SUFFIX);
}

std::string InputStream::getWritablePath() {
    return tessel::FileSystem::getWritablePath();
}

bool InputStream::checkIntact() const {
    if (nestedTooDeep) {
        tessel::FileSystem::refuse(path, tessel::nestedTooDeep(path));
    } else if (!isIntact()) {
        tessel::log("LoadFile :%s Failed!", path.c_str());
    }
    return isIntact();
}

bool InputStream::checkDepth(int levels) {
    if (levels > tessel::MAX_NESTING_DEPTH) {
        nestedTooDeep = true;
        fail();
    }
    return !nestedTooDeep;
}

std::int16_t InputStream::ReadInt16() {
    return readLittleEndian<std::int16_t>(reader);
}

std::int32_t InputStream::ReadInt32() {
    return readLittleEndian<std::int32_t>(reader);
}

std::int64_t InputStream::ReadInt64() {
    return readLittleEndian<std::int64_t>(reader);
}

float InputStream::ReadJFloat() {
    const auto divisor = static_cast<float>(std::pow(10.0, ReadUInt8()));
    return static_cast<float>(ReadJInt32()) / divisor;
}

std::string InputStream::ReadEncryptStringUTF8() {
    const int length = ReadJInt16();
    const int key = ReadJInt16();
    std::string text;
    for (unsigned char byte : reader.take(checkCount(length))) {
        text.push_back(static_cast<char>(byte ^ key));
    }
    return text;
}

std::vector<std::int16_t> InputStream::ReadArray1Int16() {
    return ReadList(ReadCount(sizeof(std::int16_t)), &InputStream::ReadJInt16);
}

std::vector<std::int32_t> InputStream::ReadArray1Int32() {
    return ReadList(ReadCount(sizeof(std::int32_t)), &InputStream::ReadJInt32);
}

std::vector<std::vector<std::int16_t>> InputStream::ReadArray2Int16() {
    return ReadList(&InputStream::ReadArray1Int16);
}

std::vector<std::vector<std::int32_t>> InputStream::ReadArray2Int32() {
    return ReadList(&InputStream::ReadArray1Int32);
}

void InputStream::SkipStrings(int count) {
    for (; count > 0; --count) {
        Skip(ReadCount());
    }
}

void InputStream::read(void* destination, std::size_t count) {
    auto* first = static_cast<unsigned char*>(destination);
    std::fill(std::ranges::copy(reader.take(count), first).out, first + count, 0);
}

} // namespace cc
