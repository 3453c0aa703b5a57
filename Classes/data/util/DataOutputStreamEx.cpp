/*
 * Collects big-endian bytes in memory and writes them to the file only in `flush`; bytes not
 * flushed are lost with the object. `encrypt` recodes what the buffer holds at that moment, so it
 * belongs after the last write and before `flush`.
 */
#include "data/util/DataOutputStreamEx.h"

#include "data/util/String.h"

#include <climits>
#include <fstream>

namespace qor {

DataOutputStreamEx::DataOutputStreamEx(std::string path) : path(std::move(path)) {}

void DataOutputStreamEx::writeBoolean(bool value) {
    writeChar(value ? 1 : 0);
}

void DataOutputStreamEx::writeChar(int value) {
    buffer.push_back(static_cast<std::uint8_t>(value));
}

void DataOutputStreamEx::writeShort(int value) {
    writeChar(value >> CHAR_BIT);
    writeChar(value);
}

void DataOutputStreamEx::writeInt(int value) {
    writeShort(value >> 2 * CHAR_BIT);
    writeShort(value);
}

void DataOutputStreamEx::writeUTF(const String& text) {
    // `toString` would add two zero bytes to the text and to its count.
    const std::string bytes = text.toUtf8();
    writeShort(static_cast<int>(bytes.size()));
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}

void DataOutputStreamEx::encrypt(int bits, int key) {
    if (bits < 1 || bits > CHAR_BIT) {
        return;
    }
    std::vector<std::uint8_t> spread;
    for (std::size_t start = 0; start < buffer.size() * CHAR_BIT; start += bits) {
        const std::size_t first = start / CHAR_BIT;
        // A group of bits may cross a byte border, so two neighbours form a 16-bit window. A5 in
        // groups of 4 is shifted by 12 and 8, giving 0A and A5 before the XOR; `decrypt` ignores
        // the bits above the group.
        const int window = buffer[first] << CHAR_BIT | (first + 1 < buffer.size() ? buffer[first + 1] : 0);
        spread.push_back(static_cast<std::uint8_t>(window >> (2 * CHAR_BIT - bits - start % CHAR_BIT) ^ key));
    }
    buffer = std::move(spread);
}

bool DataOutputStreamEx::flush() {
    std::ofstream file{path, std::ios::binary};
    file.write(reinterpret_cast<const char*>(buffer.data()), std::ssize(buffer));
    // Closing before the test also brings out errors in writing the last buffered bytes.
    file.close();
    if (!file) {
        return false;
    }
    buffer.clear();
    return true;
}

} // namespace qor
