#pragma once

#include "tessel/render/Image.h"

#include <array>
#include <cstdint>
#include <string>

namespace support {

/// Files that ask a decoder for more than they hold, made from small ones for the tests and the fuzzers.
namespace crafted {

/// A WAV file of so many bytes of mono 8-bit sound.
std::string wave(std::uint32_t rate, std::uint32_t size);
/// The PNG with other sides in its header, whose check sum is mended to match.
std::string resizedPng(std::string png, std::uint32_t width, std::uint32_t height);
/// The JPEG with other sides in its first frame.
std::string resizedJpeg(std::string jpeg, std::uint32_t width, std::uint32_t height);
/// The JPEG's frame at so many pixels a side, behind a fill byte that makes a walk by segment lengths jump 48 KiB, to
/// the first frame and scan again, which the decoder never reads.
std::string jpegBehindAFillByte(const std::string& jpeg, std::uint32_t side);
/// The PNG file as a JPEG.
std::string jpegOf(const std::string& png);
/// A JPEG of four inks whose every pixel stores these bytes, as printers' files do, with Adobe's marker.
std::string jpegOfInks(std::uint32_t side, const std::array<std::uint8_t, 4>& inks);
/// The picture as a PNG file, interlaced or not.
std::string pngOf(const tessel::Image& picture, bool interlaced);
/// A PNG of so many pixels a side whose image data inflates to so many MiB of zeros, far more than its rows need,
/// and whose stream is cut off there, with check sums that do not match.
std::string deflateBomb(std::uint32_t side, std::uint32_t mebibytes);
/// A PNG of so many pixels a side whose image data ends a row short.
std::string pngShortOfARow(std::uint32_t side);
/// A progressive JPEG of so many pixels a side that repeats its shortest scan so many more times.
std::string repeatedScans(std::uint32_t side, int repeats);
/// The bitmap font with its page lines replaced by so many, each naming its first page's picture in another way.
std::string fontOfPages(const std::string& font, int pages);
/// The tile map with so many more tile layers of its own size, full of tiles of its first picture, before its first
/// object group.
std::string tileMapOfLayers(const std::string& map, int layers);

} // namespace crafted
} // namespace support
