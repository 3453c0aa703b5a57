#include "tessel/render/Image.h"

#include "tessel/base/Log.h"
#include "tessel/files/FileSystem.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string_view>

namespace tessel {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::size_t bigEndian(std::string_view file, std::size_t offset, std::size_t length) {
    std::size_t number = 0;
    for (const char byte : file.substr(std::min(offset, file.size()), length))
        number = number << CHAR_BIT | static_cast<unsigned char>(byte);
    return number;
}

bool sidesFit(std::string_view file, std::size_t offset, std::size_t length) {
    return std::max(bigEndian(file, offset, length), bigEndian(file, offset + length, length)) <= Image::MAX_SIDE;
}

bool isUsablePng(std::string_view file) {
    constexpr std::size_t SIDES_OFFSET = 16;
    return file.starts_with("\x89PNG\r\n\x1a\n"sv) && sidesFit(file, SIDES_OFFSET, 4);
}

/// Walks the segments up to the scan. The decoder would fill in a cut file with grey, so the end marker must be there.
bool isUsableJpeg(std::string_view file) {
    constexpr std::size_t FIRST_FRAME_KIND = 0xFFC0, LAST_FRAME_KIND = 0xFFC2, START_OF_SCAN = 0xFFDA, SIDES_OFFSET = 5;
    if (!file.starts_with("\xFF\xD8"sv))
        return false;
    bool fits = false;
    for (std::size_t at = 2; at < file.size(); at += 2 + bigEndian(file, at + 2, 2)) {
        const std::size_t marker = bigEndian(file, at, 2);
        if (marker == START_OF_SCAN)
            return fits && file.find("\xFF\xD9"sv, at) != std::string_view::npos;
        if (marker >= FIRST_FRAME_KIND && marker <= LAST_FRAME_KIND)
            fits = sidesFit(file, at + SIDES_OFFSET, 2);
    }
    return false;
}

/// The size is checked first, so that a few corrupt bytes can't ask for gigabytes.
Surface decodeToRgba(std::string_view file) {
    if (file.size() > INT_MAX || !(isUsablePng(file) || isUsableJpeg(file)))
        return {nullptr, SDL_FreeSurface};
    Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE),
                    SDL_FreeSurface);
    // Most PNG files decode to RGBA already, and need no second copy.
    if (!decoded || decoded->format->format == SDL_PIXELFORMAT_RGBA32)
        return decoded;
    return {SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

} // namespace

Image::Image(int width, int height, const Color4B& fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::load(const std::string& file) {
    const Bytes bytes = FileSystem::instance().getDataFromFile(file);
    return decode(bytes.data(), bytes.size(), file);
}

std::optional<Image> Image::decode(const void* bytes, std::size_t size, const std::string& name) {
    const Surface surface = decodeToRgba({static_cast<const char*>(bytes), size});
    if (!surface) {
        log("The image %s is %s", name.c_str(), size == 0 ? "missing" : "damaged, too large, or neither PNG nor JPEG");
        return std::nullopt;
    }
    Image image(surface->w, surface->h);
    const int stride = surface->pitch / static_cast<int>(sizeof(Color4B));
    for (int y = 0; y < image.height; ++y)
        std::copy_n(static_cast<const Color4B*>(surface->pixels) + y * stride, image.width, &image.at(0, y));
    return image;
}

bool Image::savePng(const std::string& path) const {
    constexpr int PIXEL_SIZE = sizeof(Color4B);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4B*>(pixels.data()), width, height,
                                                             PIXEL_SIZE * CHAR_BIT, width * PIXEL_SIZE,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0)
        return true;
    log("Can't write %s: %s", path.c_str(), SDL_GetError());
    return false;
}

} // namespace tessel
