#pragma once

#include "qorCore/component/base/BigEndianReader.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace cc {

/// Reads a file made with the editor. "J" numbers are big-endian, the others little-endian.
/// A read past the end gives 0 or empty and marks the stream as cut short; a file reader asks `isIntact()` when it is
/// done and treats a file that is not as missing.
class InputStream {
public:
    explicit InputStream(const std::string& path);
    explicit InputStream(const char* path) : InputStream(std::string(path)) {}
    /// The caller keeps the buffer. Such a stream counts as invalid.
    InputStream(const unsigned char* buffer, unsigned long length) : reader({buffer, length}) {}
    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;
    virtual ~InputStream() = default;

    virtual bool isFileExist(const std::string& /*name*/) { return true; }
    /// For optional files: whether there is one, plain or behind a descriptor. Asking notes nothing as missing.
    static bool canOpen(const std::string& path);
    static std::string getWritablePath();

    /// True when a file with at least one byte was read.
    bool valid() const { return !bytes.empty(); }
    bool invalid() const { return !valid(); }
    int size() const { return static_cast<int>(reader.size()); }
    int remaining() const { return static_cast<int>(reader.remaining()); }

    /// There is data, and every read so far lay inside it.
    bool isIntact() const { return size() > 0 && !reader.isCutShort(); }
    /// `isIntact()`, logging "LoadFile :<path> Failed!" when it is not.
    bool checkIntact() const;
    /// For a reader that meets nonsense: ends the stream as if it were cut short.
    void fail() { reader.markCutShort(); }
    /// For a reader of nested data, given how many levels deep it is: past `tessel::MAX_NESTING_DEPTH`, fails the
    /// stream and answers false, and `checkIntact` gives that as the reason.
    bool checkDepth(int levels);

    std::int8_t ReadInt8() { return reader.read<std::int8_t>(); }
    std::uint8_t ReadUInt8() { return reader.read<std::uint8_t>(); }
    bool ReadBool() { return ReadUInt8() == 1; }
    std::int16_t ReadInt16();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    std::int16_t ReadJInt16() { return reader.read<std::int16_t>(); }
    std::uint16_t ReadJUInt16() { return reader.read<std::uint16_t>(); }
    std::int32_t ReadJInt32() { return reader.read<std::int32_t>(); }
    std::uint32_t ReadJUInt32() { return reader.read<std::uint32_t>(); }
    std::int64_t ReadJInt64() { return reader.read<std::int64_t>(); }
    /// A count of decimal places, then the digits as a J32.
    float ReadJFloat();
    std::string ReadStringUTF8() { return reader.readString(); }
    std::string ReadEncryptStringUTF8();

    std::vector<std::int16_t> ReadArray1Int16();
    std::vector<std::int32_t> ReadArray1Int32();
    std::vector<std::vector<std::int16_t>> ReadArray2Int16();
    std::vector<std::vector<std::int32_t>> ReadArray2Int32();
    /// These two fill the vector's present length.
    void ReadInt8Array(std::vector<std::int8_t>& values) { read(values.data(), values.size()); }
    void ReadUInt8Array(std::vector<std::uint8_t>& values) { read(values.data(), values.size()); }
    /// Writes zeros when fewer than `count` bytes are left.
    void read(void* destination, std::size_t count);

    void Skip(std::int64_t count) { reader.skip(count); }
    void SkipStrings(int count);
    void reset() { reader.rewind(); }

    /// A stored count that is safe to loop over or allocate for; see `BigEndianReader::checkCount`.
    int checkCount(std::int64_t count, std::size_t bytesEach = 1) { return reader.checkCount(count, bytesEach); }
    /// A J16 count, vetted by `checkCount`.
    int ReadCount(std::size_t bytesEach = 1) { return checkCount(ReadJInt16(), bytesEach); }

    /// `count` items, each read by `readOne(stream)`, which may be a member such as `&InputStream::ReadJInt16`.
    /// Stops where the data does.
    template <class ReadOne>
    auto ReadList(std::int64_t count, ReadOne readOne) {
        std::vector<std::invoke_result_t<ReadOne, InputStream&>> items;
        for (int left = checkCount(count); left > 0 && isIntact(); --left) {
            items.push_back(std::invoke(readOne, *this));
        }
        return items;
    }

    /// The same, after a J16 count.
    template <class ReadOne>
    auto ReadList(ReadOne readOne) {
        return ReadList(ReadJInt16(), readOne);
    }

private:
    std::string path;
    std::vector<unsigned char> bytes;
    BigEndianReader reader;
    bool nestedTooDeep = false;
};

} // namespace cc
