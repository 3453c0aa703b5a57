#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace cc {

/// A cursor over bytes that someone else keeps. It never touches memory outside them: a read that does not fit gives
/// 0 or empty, moves the cursor to the end and marks the data as cut short.
class BigEndianReader {
public:
    using Bytes = std::span<const unsigned char>;

    BigEndianReader() = default;
    explicit BigEndianReader(Bytes bytes) : bytes(bytes) {}

    template <std::integral T>
    T read() {
        std::uint64_t value = 0;
        for (unsigned char byte : take(sizeof(T))) {
            value = value << 8 | byte;
        }
        return static_cast<T>(value);
    }

    /// The next `count` bytes, or none.
    Bytes take(std::size_t count);

    /// A signed 16-bit byte count, then the bytes. A negative count gives the empty string.
    std::string readString();

    /// Vets a count read from the data before it sizes or drives anything: 0 when it is negative, or when so many
    /// items of at least `bytesEach` bytes cannot follow (which marks the data as cut short).
    int checkCount(std::int64_t count, std::size_t bytesEach = 1);

    /// Moves the cursor either way; it stops at both ends.
    void skip(std::int64_t count);

    void rewind() { *this = BigEndianReader(bytes); }
    void markCutShort();

    bool isCutShort() const { return cutShort; }
    std::size_t position() const { return cursor; }
    std::size_t size() const { return bytes.size(); }
    std::size_t remaining() const { return bytes.size() - cursor; }

private:
    Bytes bytes;
    std::size_t cursor = 0;
    bool cutShort = false;
};

} // namespace cc
