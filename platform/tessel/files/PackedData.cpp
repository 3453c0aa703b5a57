/*
 * Unpacks embedded binary data with two independent functions, one for base64 text and one for
 * compressed streams. Each builds its result in memory and gives it up whole on bad input.
 */
#include "tessel/files/PackedData.h"

#define ZLIB_CONST
#include <zlib.h>

namespace tessel {

Bytes decodeBase64(std::string_view text) {
    constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr std::string_view SKIPPED = " \t\r\n=";
    Bytes bytes;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const char letter : text) {
        if (SKIPPED.find(letter) != SKIPPED.npos)
            continue;
        const auto digit = DIGITS.find(letter);
        if (digit == DIGITS.npos)
            return {};
        // Old bits may run off the top, since at most the lowest 12 still matter. "TWFu" has the
        // digits 19, 22, 5 and 46 and gives the bytes 77, 97 and 110.
        pending = pending << 6 | static_cast<unsigned>(digit);
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
        }
    }
    return bytes;
}

Bytes inflateBytes(const Bytes& packed, std::size_t limit) {
    // Adding 32 lets zlib tell the two headers apart by itself.
    constexpr int EITHER_HEADER = MAX_WBITS + 32;
    constexpr unsigned CHUNK = 16 * 1024;
    z_stream stream{};
    stream.next_in = packed.data();
    stream.avail_in = static_cast<uInt>(packed.size());
    Bytes bytes;
    int status = inflateInit2(&stream, EITHER_HEADER);
    while (status == Z_OK && stream.total_out <= limit) {
        bytes.resize(stream.total_out + CHUNK);
        stream.next_out = bytes.data() + stream.total_out;
        stream.avail_out = CHUNK;
        status = inflate(&stream, Z_NO_FLUSH);
    }
    // Input that breaks off early ends with an error status and not Z_STREAM_END, so no partial
    // result gets out.
    bytes.resize(status == Z_STREAM_END && stream.total_out <= limit ? stream.total_out : 0);
    inflateEnd(&stream);
    return bytes;
}

} // namespace tessel
