/*
 * Decodes numbers and texts from a span of bytes that views either the caller's buffer or `owned`.
 * Numbers are built in `readBigEndian`, and it and `readUTF` fetch their bytes through `read`,
 * which checks the bounds before it advances `position`.
 */
#include "data/util/DataInputStreamEx.h"

#include "data/util/Arithmetic.h"
#include "tessel/files/FileSystem.h"

#include <algorithm>
#include <array>
#include <climits>

namespace qor {

DataInputStreamEx::DataInputStreamEx(const std::string& path)
    : owned(tessel::FileSystem::instance().getDataFromFile(path)), data(owned) {}

DataInputStreamEx::DataInputStreamEx(const void* buffer, int size)
    : data(static_cast<const std::uint8_t*>(buffer), buffer ? std::max(size, 0) : 0) {}

std::int8_t DataInputStreamEx::readByte() {
    return static_cast<std::int8_t>(readBigEndian(1));
}

bool DataInputStreamEx::readBoolean() {
    return readByte() == 1;
}

std::int16_t DataInputStreamEx::readShort() {
    // The cast to the signed 16-bit type restores the sign: FF FE gives -2.
    return static_cast<std::int16_t>(readBigEndian(2));
}

std::int32_t DataInputStreamEx::readInt() {
    return static_cast<std::int32_t>(readBigEndian(4));
}

std::uint32_t DataInputStreamEx::readBigEndian(int count) {
    std::array<std::uint8_t, 4> bytes{};
    // The bytes go to the end of the four, so 01 02 becomes 00 00 01 02 and gives 258. A failed
    // read leaves the zeros, and the result is 0.
    read(bytes.data() + bytes.size() - count, count);
    std::uint32_t value = 0;
    for (std::uint8_t byte : bytes) {
        value = value << CHAR_BIT | byte;
    }
    return value;
}

bool DataInputStreamEx::read(void* destination, int count) {
    if (count < 0 || count > available()) {
        return false;
    }
    std::copy_n(data.begin() + position, count, static_cast<std::uint8_t*>(destination));
    position += count;
    return true;
}

std::string DataInputStreamEx::readUTF() {
    const int count = readShort();
    std::string text(std::max(count, 0), '\0');
    return read(text.data(), count) ? text : "";
}

void DataInputStreamEx::skip(int count) {
    if (!closed) {
        // Saturation keeps a huge count from wrapping round to a negative position.
        position = std::max(0, saturatingAdd(position, count));
    }
}

void DataInputStreamEx::skipUTF() {
    skip(std::max<int>(readShort(), 0));
}

int DataInputStreamEx::available() const {
    return saturate(std::ssize(data) - position);
}

void DataInputStreamEx::close() {
    data = {};
    owned = std::vector<std::uint8_t>{};
    closed = true;
}

void DataInputStreamEx::decrypt(int bits, int key) {
    if (bits < 1 || bits > CHAR_BIT) {
        return;
    }
    // Each stored byte yields its low `bits` bits, highest first: with 4 bits and key 0, 0A A5
    // gives A5. The size is rounded up, so a single byte stored as three groups of 3 bits comes
    // back as two bytes, the second zero.
    std::vector<std::uint8_t> plain((data.size() * bits + CHAR_BIT - 1) / CHAR_BIT);
    std::size_t written = 0;
    for (std::uint8_t byte : data) {
        for (int bit = bits - 1; bit >= 0; --bit, ++written) {
            plain[written / CHAR_BIT] |= ((byte ^ key) >> bit & 1) << (CHAR_BIT - 1 - written % CHAR_BIT);
        }
    }
    // The result is built apart because `data` may view `owned`. `position` is not reset.
    owned = std::move(plain);
    data = owned;
}

} // namespace qor
