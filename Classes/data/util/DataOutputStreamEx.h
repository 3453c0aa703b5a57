#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qor {

class String;

/// Builds a file that DataInputStreamEx reads.
class DataOutputStreamEx {
public:
    explicit DataOutputStreamEx(std::string path);

    void writeBoolean(bool value);
    void writeChar(int value);
    void writeShort(int value);
    void writeInt(int value);
    void writeUTF(const String& text);

    /// Spreads the buffer over one byte for every `bits` bits and XORs each with the key's low byte.
    /// Does nothing unless `bits` is 1 to 8.
    void encrypt(int bits, int key);
    /// Replaces the file by the buffer and empties the buffer. On failure the buffer stays.
    bool flush();

private:
    std::string path;
    std::vector<std::uint8_t> buffer;
};

} // namespace qor
