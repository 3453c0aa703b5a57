#pragma once

#include <cstdint>
#include <string>

namespace support {

/// The bytes of a binary file, written out by hand: `FileBytes{}.i16(2).text("a", "b")`. Numbers are big-endian.
class FileBytes {
public:
    FileBytes& i8(auto... values) { return (put(values, 1), ..., *this); }
    FileBytes& i16(auto... values) { return (put(values, 2), ..., *this); }
    FileBytes& i32(auto... values) { return (put(values, 4), ..., *this); }
    /// Each with its 16-bit length before it.
    FileBytes& text(const auto&... values) { return (i16(std::string(values).size()).raw(values), ..., *this); }
    FileBytes& raw(const std::string& more) {
        bytes += more;
        return *this;
    }

    operator std::string() const { return bytes; }

private:
    void put(std::uint64_t value, int size) {
        while (size-- > 0) {
            bytes.push_back(static_cast<char>(value >> 8 * size));
        }
    }

    std::string bytes;
};

} // namespace support
