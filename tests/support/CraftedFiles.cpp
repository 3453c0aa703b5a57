#include "tests/support/CraftedFiles.h"

#include <SDL_image.h>
#include <zlib.h>

#include <memory>

namespace support::crafted {
namespace {

const std::string FIRST_FRAME = "\xff\xc0";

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

} // namespace

std::string wave(std::uint32_t rate, std::uint32_t size) {
    constexpr std::uint32_t HEADER_AFTER_SIZE = 36, FORMAT_SIZE = 16, PCM = 1, MONO = 1, BITS = 8;
    return "RIFF" + littleEndian(size + HEADER_AFTER_SIZE, 4) + "WAVEfmt " + littleEndian(FORMAT_SIZE, 4) +
           littleEndian(PCM, 2) + littleEndian(MONO, 2) + littleEndian(rate, 4) + littleEndian(rate, 4) +
           littleEndian(MONO, 2) + littleEndian(BITS, 2) + "data" + littleEndian(size, 4) + std::string(size, 'x');
}

std::string resizedPng(std::string png, std::uint32_t width, std::uint32_t height) {
    constexpr std::size_t HEADER_KIND = 12, HEADER_END = 29;
    png.replace(HEADER_KIND + 4, 8, bigEndian(width, 4) + bigEndian(height, 4));
    const auto* header = reinterpret_cast<const Bytef*>(png.data() + HEADER_KIND);
    return png.replace(HEADER_END, 4, bigEndian(crc32(0, header, HEADER_END - HEADER_KIND), 4));
}

std::string resizedJpeg(std::string jpeg, std::uint32_t width, std::uint32_t height) {
    constexpr std::size_t SIDES_OFFSET = 5;
    return jpeg.replace(jpeg.find(FIRST_FRAME) + SIDES_OFFSET, 4, bigEndian(height, 2) + bigEndian(width, 2));
}

std::string jpegBehindAFillByte(const std::string& jpeg, std::uint32_t side) {
    constexpr std::size_t JUMP = 2 + 0xC000; // the frame's kind and length bytes, read as a length
    std::string bytes = resizedJpeg(jpeg, side, side);
    const std::size_t frame = bytes.find(FIRST_FRAME);
    bytes.insert(frame, "\xff");
    bytes.resize(frame + JUMP, '\0');
    return bytes + jpeg.substr(jpeg.find(FIRST_FRAME));
}

std::string jpegOf(const std::string& png) {
    constexpr int QUALITY = 90;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), SDL_TRUE), SDL_FreeSurface);
    std::string bytes(png.size() * 4 + 4096, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool saved = picture && IMG_SaveJPG_RW(picture.get(), out, SDL_FALSE, QUALITY) == 0;
    bytes.resize(saved ? static_cast<std::size_t>(SDL_RWtell(out)) : 0);
    SDL_RWclose(out);
    return bytes;
}

} // namespace support::crafted
