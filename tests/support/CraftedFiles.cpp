/*
 * Builds small image, sound, font and map files as byte strings, many of them with headers that
 * claim more than the data behind them holds. The byte-order helpers feed the chunk and header
 * writers; those and deflated make up the PNG and tile map makers, while encodedJpeg drives
 * libjpeg for the JPEG ones. The functions that change a file find places in it by fixed offsets
 * or by searching for marker bytes, so they need a well-formed file of the expected kind. Nothing
 * is shared between calls, and each result is a string of its own.
 */
#include "tests/support/CraftedFiles.h"

#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace support::crafted {
namespace {

// The marker of a baseline frame. A progressive JPEG has another one, so the functions that search
// for this need a baseline file.
const std::string FIRST_FRAME = "\xff\xc0";

// The cast keeps the lowest eight bits of each shift, so higher bytes that don't fit are dropped:
// 0x0102 in two bytes gives 02 01. The size may be at most 4, as a shift by 32 bits or more is
// undefined.
std::string littleEndian(std::uint32_t number, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(number >> 8 * i);
    return bytes;
}

std::string bigEndian(std::uint32_t number, int size) {
    std::string bytes = littleEndian(number, size);
    return {bytes.rbegin(), bytes.rend()};
}

// The length counts the data alone, but the check sum covers the kind as well. A wrong sum is the
// right one with its lowest bit flipped, so it can never match by chance.
std::string pngChunk(const std::string& kind, const std::string& data, bool rightCheckSum = true) {
    const std::string checked = kind + data;
    const auto sum = crc32(0, reinterpret_cast<const Bytef*>(checked.data()), static_cast<uInt>(checked.size()));
    return bigEndian(static_cast<std::uint32_t>(data.size()), 4) + checked + bigEndian(sum ^ !rightCheckSum, 4);
}

/// A PNG of eight-bit red, green, blue and alpha with this one image data chunk.
std::string rgbaPng(std::uint32_t side, const std::string& imageData, bool rightCheckSum) {
    constexpr char EIGHT_BITS = 8, RGBA = 6;
    // The three zeros choose deflate, the standard set of row filters and no interlacing. With
    // them the header has the 13 bytes that PNG demands.
    const std::string header = bigEndian(side, 4) + bigEndian(side, 4) + EIGHT_BITS + RGBA + std::string(3, '\0');
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", imageData, rightCheckSum) +
           pngChunk("IEND", "");
}

// With Z_FINISH the result is a whole zlib stream. With Z_FULL_FLUSH it ends on a byte boundary
// without a last block or check sum, so more blocks can follow.
std::string deflated(const std::string& bytes, int flush = Z_FINISH) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    // One call of deflate must take all the input, as there is no loop to drain the output. The 64
    // bytes leave room for the marker that a flush adds.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, flush);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

/// The rows of a picture of so many pixels a side, all zero, each behind its filter byte.
std::string zeroRows(std::uint32_t side, std::uint32_t rows) {
    // A row takes one filter byte and four bytes a pixel: two rows of side 2 make 2 * (1 + 8) = 18
    // bytes. A filter byte of zero means that the row is stored unfiltered.
    return std::string(static_cast<std::size_t>(rows) * (1 + 4 * side), '\0');
}

} // namespace

std::string wave(std::uint32_t rate, std::uint32_t size) {
    // The RIFF size counts what comes after it: 4 for WAVE, 8 + 16 for the format chunk and 8 for
    // the head of the data chunk make 36, then the sound. With the first 8 bytes the file is 44 +
    // size long.
    constexpr std::uint32_t HEADER_AFTER_SIZE = 36, FORMAT_SIZE = 16, PCM = 1, MONO = 1, BITS = 8;
    return "RIFF" + littleEndian(size + HEADER_AFTER_SIZE, 4) + "WAVEfmt " + littleEndian(FORMAT_SIZE, 4) +
           littleEndian(PCM, 2) + littleEndian(MONO, 2) + littleEndian(rate, 4) + littleEndian(rate, 4) +
           littleEndian(MONO, 2) + littleEndian(BITS, 2) + "data" + littleEndian(size, 4) + std::string(size, 'x');
}

std::string resizedPng(std::string png, std::uint32_t width, std::uint32_t height) {
    // The signature takes 8 bytes and the chunk's length 4, so the kind starts at 12 and the width
    // at 16. Kind and 13 bytes of data end at 29, where the check sum is.
    constexpr std::size_t HEADER_KIND = 12, HEADER_END = 29;
    png.replace(HEADER_KIND + 4, 8, bigEndian(width, 4) + bigEndian(height, 4));
    // The sum is taken over the 17 bytes of kind and data, and only after the new sides are in
    // place; the old one would make a decoder refuse the header.
    const auto* header = reinterpret_cast<const Bytef*>(png.data() + HEADER_KIND);
    return png.replace(HEADER_END, 4, bigEndian(crc32(0, header, HEADER_END - HEADER_KIND), 4));
}

std::string resizedJpeg(std::string jpeg, std::uint32_t width, std::uint32_t height) {
    // The marker, the segment length and the sample precision take 2 + 2 + 1 bytes. JPEG stores
    // the height before the width, and each in 16 bits, so a side above 65535 loses its upper
    // bits.
    constexpr std::size_t SIDES_OFFSET = 5;
    return jpeg.replace(jpeg.find(FIRST_FRAME) + SIDES_OFFSET, 4, bigEndian(height, 2) + bigEndian(width, 2));
}

std::string jpegBehindAFillByte(const std::string& jpeg, std::uint32_t side) {
    constexpr std::size_t JUMP = 2 + 0xC000; // the frame's kind and length bytes, read as a length
    std::string bytes = resizedJpeg(jpeg, side, side);
    const std::size_t frame = bytes.find(FIRST_FRAME);
    // The frame now begins FF FF C0 00. A decoder skips the extra FF, but a walk by segments takes
    // FF FF for a marker and C0 00 for its length, 49152.
    bytes.insert(frame, "\xff");
    // A length counts its own two bytes but not the marker, hence the 2 in JUMP. Padding or
    // cutting to this size puts the appended original frame exactly where the walk lands.
    bytes.resize(frame + JUMP, '\0');
    return bytes + jpeg.substr(jpeg.find(FIRST_FRAME));
}

// Gives an empty string when the PNG can't be decoded or the JPEG can't be saved. SDL closes the
// source stream itself, as SDL_TRUE asks.
std::string jpegOf(const std::string& png) {
    constexpr int QUALITY = 90;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), SDL_TRUE), SDL_FreeSurface);
    // A stream over fixed memory can't grow, so the room is set aside beforehand, with 4096 bytes
    // on top for the headers of tiny pictures.
    std::string bytes(png.size() * 4 + 4096, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_FALSE keeps the stream open after saving, because its position is what tells the length
    // of the JPEG. It must be read before the stream is closed.
    const bool saved = picture && IMG_SaveJPG_RW(picture.get(), out, SDL_FALSE, QUALITY) == 0;
    bytes.resize(saved ? static_cast<std::size_t>(SDL_RWtell(out)) : 0);
    SDL_RWclose(out);
    return bytes;
}

namespace {

/// The encoder's own quality, when none is set.
constexpr int DEFAULT_QUALITY = 75;

/// A square JPEG whose scan lines `row` fills from their numbers; a progressive one spreads them over passes.
template <typename Row>
std::string encodedJpeg(std::uint32_t side, int components, J_COLOR_SPACE space, int quality, bool progressive,
                        Row row) {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    // The standard error handler ends the program on a fatal error, so no call below has a result
    // to check.
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // As the buffer is null, libjpeg allocates one and replaces it as the data grows. The pointer
    // and size are right only after jpeg_finish_compress, and the caller must free the memory.
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = encoder.image_height = side;
    encoder.input_components = components;
    encoder.in_color_space = space;
    // The defaults depend on the input colour space, so that is set first. They also reset the
    // quality and the scan script, so both of those come after.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, quality, TRUE);
    if (progressive)
        jpeg_simple_progression(&encoder);
    jpeg_start_compress(&encoder, TRUE);
    std::vector<JSAMPLE> line(static_cast<std::size_t>(components) * side);
    // Writing a line moves next_scanline on, which ends the loop. The same buffer serves every
    // line, so the filler must set each sample it cares about.
    while (encoder.next_scanline < side) {
        row(encoder.next_scanline, line);
        JSAMPROW rows[] = {line.data()};
        jpeg_write_scanlines(&encoder, rows, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

} // namespace

std::string jpegOfInks(std::uint32_t side, const std::array<std::uint8_t, 4>& inks) {
    constexpr int QUALITY = 95;
    // For CMYK input libjpeg stores the inks unconverted and writes the Adobe marker by default.
    return encodedJpeg(side, static_cast<int>(inks.size()), JCS_CMYK, QUALITY, false,
                       [&](std::uint32_t, std::vector<JSAMPLE>& line) {
                           // This counts samples, not pixels: sample 5 is the second ink of the
                           // second pixel, as 5 % 4 is 1.
                           for (std::size_t x = 0; x < line.size(); ++x)
                               line[x] = inks[x % inks.size()];
                       });
}

std::string pngOf(const tessel::Image& picture, bool interlaced) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.getWidth());
    image.height = static_cast<png_uint_32>(picture.getHeight());
    image.format = PNG_FORMAT_RGBA;
    if (!interlaced) {
        png_alloc_size_t size = 0;
        // With no memory to write to, libpng only works out the size, so the picture is compressed
        // twice. A row stride of 0 means rows without gaps, and the pixels must be four bytes in
        // RGBA order.
        png_image_write_get_memory_size(image, size, 0, picture.getPixels().data(), 0, nullptr);
        std::string bytes(size, '\0');
        png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.getPixels().data(), 0, nullptr);
        return bytes;
    }
    // The simple writer does not interlace.
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The callback can capture nothing, as libpng takes a plain function pointer, so the string
    // reaches it as the I/O pointer.
    png_set_write_fn(
        png, &bytes,
        [](png_structp out, png_bytep data, png_size_t size) {
            static_cast<std::string*>(png_get_io_ptr(out))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Adam7 goes over the picture in seven passes, so libpng needs all rows at once. It keeps only
    // the pointer to this list, which must outlive png_write_png.
    std::vector<png_bytep> rows;
    for (int y = 0; y < picture.getHeight(); ++y)
        rows.push_back(reinterpret_cast<png_bytep>(const_cast<tessel::Color4B*>(&picture.at(0, y))));
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string deflateBomb(std::uint32_t side, std::uint32_t mebibytes) {
    // After a full flush a block refers to nothing before it, so one block of zeros may stand for any number.
    const std::string block = deflated(std::string(1 << 20, '\0'), Z_FULL_FLUSH);
    // The two-byte zlib header may stand only at the start, so every copy after the first leaves
    // it out. For 3 MiB the stream is one whole block and two without header; 0 gives 1 MiB, just
    // as 1 does.
    constexpr std::size_t STREAM_HEADER = 2;
    std::string stream = block;
    for (std::uint32_t i = 1; i < mebibytes; ++i)
        stream.append(block, STREAM_HEADER);
    return rgbaPng(side, stream, false);
}

// The compressed stream is complete and its check sums are right, so only the row count is short:
// side 2 gives 9 bytes where 18 are due. The side must be at least 1, or side - 1 wraps around.
std::string pngShortOfARow(std::uint32_t side) {
    return rgbaPng(side, deflated(zeroRows(side, side - 1)), true);
}

std::string repeatedScans(std::uint32_t side, int repeats) {
    std::string jpeg =
        encodedJpeg(side, 3, JCS_RGB, DEFAULT_QUALITY, true, [](std::uint32_t y, std::vector<JSAMPLE>& line) {
            // Three samples make a pixel, so x / 3 is its column. All channels are equal, which
            // gives a grey slope that starts again from 0 after 255.
            for (std::uint32_t x = 0; x < line.size(); ++x)
                line[x] = static_cast<JSAMPLE>(x / 3 + y);
        });

    // A scan runs from its marker to the next marker; a zero or a restart number after 0xFF is inside it.
    const auto scanEnd = [&](std::size_t start) {
        std::size_t at = start + 2;
        // The end marker of the file stops this at the last scan. Both sides of the range check
        // are char, so it holds whether char is signed or not.
        while (jpeg[at] != '\xff' || jpeg[at + 1] == '\0' || (jpeg[at + 1] >= '\xd0' && jpeg[at + 1] <= '\xd7'))
            ++at;
        return at;
    };
    std::string shortest;
    // Compressed data never holds FF DA, as an FF in it is followed by a zero or a restart number,
    // so each match starts a real scan. Of scans equally short the first is kept.
    for (std::size_t scan = jpeg.find("\xff\xda"); scan != std::string::npos; scan = jpeg.find("\xff\xda", scan + 2))
        if (const std::string found = jpeg.substr(scan, scanEnd(scan) - scan);
            shortest.empty() || found.size() < shortest.size())
            shortest = found;
    std::string repeated;
    for (int i = 0; i < repeats; ++i)
        repeated += shortest;
    // Scans after the end marker would not be read, so the copies go right before it.
    return jpeg.insert(jpeg.rfind("\xff\xd9"), repeated);
}

std::string fontOfPages(const std::string& font, int pages) {
    const std::size_t first = font.find("\npage ") + 1, end = font.find('\n', first) + 1;
    const std::size_t nameStart = font.find("file=\"", first) + 6;
    const std::string name = font.substr(nameStart, font.find('"', nameStart) - nameStart);
    std::string lines, folders;
    // Each page gets one more "./" than the last: "./a.png", "././a.png", "./././a.png". The paths
    // differ as text but lead to the same file.
    for (int id = 0; id < pages; ++id) {
        folders += "./";
        lines += "page id=" + std::to_string(id) + " file=\"" + folders + name + "\"\n";
    }
    return std::string(font).replace(first, end - first, lines);
}

std::string tileMapOfLayers(const std::string& map, int layers) {
    // The names are passed with a leading space, so that " width" doesn't match inside
    // "tilewidth". The 2 skips the equals sign and the quote.
    const auto number = [&](const char* attribute) {
        const std::size_t start = map.find(attribute) + std::string_view(attribute).size() + 2;
        return std::stoi(map.substr(start, map.find('"', start) - start));
    };
    const int columns = number(" width"), rows = number(" height");
    std::string tiles;
    for (int i = 0; i < columns * rows; ++i)
        tiles += littleEndian(1, 4);
    const std::string zipped = deflated(tiles);
    std::string text;
    // Unsigned bytes keep values above 127 from turning negative and filling the upper bits of the
    // group.
    const auto* bytes = reinterpret_cast<const unsigned char*>(zipped.data());
    for (std::size_t i = 0; i < zipped.size(); i += 3) {
        static constexpr char DIGITS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        const std::size_t left = zipped.size() - i;
        // Base64 turns three bytes into four digits of six bits. With one byte left, digits 0 and
        // 1 are written and then "=="; with two left, three digits and one "=".
        const std::uint32_t group = bytes[i] << 16 | (left > 1 ? bytes[i + 1] << 8 : 0) | (left > 2 ? bytes[i + 2] : 0);
        for (std::size_t digit = 0; digit < 4; ++digit)
            text += digit <= left ? DIGITS[group >> (18 - 6 * digit) & 63] : '=';
    }
    std::string layer =
        R"(<layer name="crafted"><data encoding="base64" compression="zlib">)" + text + "</data></layer>";
    const std::size_t sourceStart = map.find("source=\"") + 8;
    const std::string picture = map.substr(sourceStart, map.find('"', sourceStart) - sourceStart);
    // Every cell of the added layers holds tile 1, which is the first tile of this tileset.
    std::string added =
        R"(<tileset firstgid="1" tilewidth="2" tileheight="2"><image source=")" + picture + "\"/></tileset>";
    for (int i = 0; i < layers; ++i)
        added += layer;
    // In a map without object groups the layers go before the closing tag.
    const std::size_t group = map.find("<objectgroup");
    return std::string(map).insert(group == std::string::npos ? map.rfind("</map>") : group, added);
}

} // namespace support::crafted
