#pragma once

#include "tessel/base/Color.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tessel {

/// A picture in memory, top row first, with straight (not premultiplied) alpha.
class Image {
public:
    /// Neither side of an image or a texture may be longer.
    static constexpr int MAX_SIDE = 8192;
    /// An image file may hold no more pixels, which decode to 64 MiB, whatever its sides.
    static constexpr std::size_t MAX_PIXELS = 4096 * 4096;
    /// Nor may the file be larger.
    static constexpr std::size_t MAX_FILE_BYTES = 32 << 20;
    /// A progressive JPEG may refine its picture in no more passes over the file.
    static constexpr int MAX_SCANS = 500;

    /// A PNG or JPEG file, read through the file system. Nothing, and one log line, when it is missing, broken or
    /// over the limits, which are read from its header before it is decoded.
    static std::optional<Image> load(const std::string& file);
    /// The bytes of such a file, read through the file system; empty when it is missing, and nothing when it is over
    /// `MAX_FILE_BYTES`, which is refused from its size with one log line.
    static std::optional<std::vector<std::uint8_t>> readFile(const std::string& file);
    /// The same from the bytes of such a file; the name is for the log. Decoding stops once the rows are read.
    static std::optional<Image> decode(const void* bytes, std::size_t size, const std::string& name = "from memory");
    /// What the pixels of such a file take once decoded, as its header says; 0 when that can't be read, or when the
    /// sides are over the limits, so that nothing is decoded.
    static std::size_t decodedByteCount(const void* bytes, std::size_t size);

    Image() = default;
    Image(int width, int height, const Color4B& fill = Color4B::CLEAR);

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    Color4B& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Color4B& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::span<Color4B> getPixels() { return pixels; }
    std::span<const Color4B> getPixels() const { return pixels; }
    bool operator==(const Image&) const = default;

    /// `path` is a path of the machine. False, and a log line, when it can't be written.
    bool savePng(const std::string& path) const;

private:
    int width = 0;
    int height = 0;
    std::vector<Color4B> pixels;
};

} // namespace tessel
