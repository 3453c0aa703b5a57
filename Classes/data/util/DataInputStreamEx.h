#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qor {

/// Reads the game's own binary files (level scripts, bullet patterns, maps): big-endian, signed numbers, and texts
/// that start with a 16-bit byte count. A read past the end, or after `close`, gives 0 and does not move.
class DataInputStreamEx {
public:
    /// A missing file gives an empty stream.
    explicit DataInputStreamEx(const std::string& path);
    /// Reads a buffer that the caller keeps alive.
    DataInputStreamEx(const void* buffer, int size);
    DataInputStreamEx(const DataInputStreamEx&) = delete;
    DataInputStreamEx& operator=(const DataInputStreamEx&) = delete;

    std::int8_t readByte();
    /// True only for the byte 1.
    bool readBoolean();
    std::int16_t readShort();
    std::int32_t readInt();
    /// Copies all of the bytes or none, and says which.
    bool read(void* destination, int count);
    /// Empty when the count is negative or runs past the end; then only the count is consumed.
    std::string readUTF();

    /// Moves either way, but not before the start.
    void skip(int count);
    void skipUTF();
    /// Negative after a skip past the end.
    int available() const;
    int getCurPos() const { return position; }
    void close();

    /// Undoes DataOutputStreamEx::encrypt. Does nothing unless `bits` is 1 to 8.
    void decrypt(int bits, int key);

private:
    std::uint32_t readBigEndian(int count);

    std::vector<std::uint8_t> owned;
    std::span<const std::uint8_t> data;
    int position = 0;
    bool closed = false;
};

} // namespace qor
