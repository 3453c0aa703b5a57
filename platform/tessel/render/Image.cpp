#include "tessel/render/Image.h"

#include "tessel/base/Log.h"
#include "tessel/files/FileSystem.h"

#include <SDL_image.h>
#include <jpeglib.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <memory>
#include <string_view>

namespace tessel {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The sides that the decoder will read from a file's header.
struct Sides {
    std::size_t width = 0;
    std::size_t height = 0;

    bool fit() const {
        const std::size_t side = Image::MAX_SIDE;
        return width <= side && height <= side && width * height <= Image::MAX_PIXELS;
    }
};

std::size_t bigEndian(std::string_view file, std::size_t offset, std::size_t length) {
    std::size_t number = 0;
    for (const char byte : file.substr(std::min(offset, file.size()), length))
        number = number << CHAR_BIT | static_cast<unsigned char>(byte);
    return number;
}

/// The header chunk comes first, as the decoder insists.
std::optional<Sides> pngSides(std::string_view file) {
    constexpr std::size_t HEADER_KIND_OFFSET = 12, SIDES_OFFSET = 16, SIDE_SIZE = 4;
    if (!file.starts_with("\x89PNG\r\n\x1a\n"sv) || file.substr(HEADER_KIND_OFFSET, 4) != "IHDR"sv)
        return std::nullopt;
    return Sides{bigEndian(file, SIDES_OFFSET, SIDE_SIZE), bigEndian(file, SIDES_OFFSET + SIDE_SIZE, SIDE_SIZE)};
}

/// libjpeg reports errors through a function that must not return.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

[[noreturn]] void escapeFromJpeg(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<JpegErrors*>(decoder->err)->escape, 1);
}

/// Asks the decoder itself for the frame's sides, which it finds however the markers are padded. The decoder would
/// fill in a cut file with grey, so the end marker must follow the header.
std::optional<Sides> jpegSides(std::string_view file) {
    if (!file.starts_with("\xFF\xD8"sv))
        return std::nullopt;
    jpeg_decompress_struct decoder{};
    JpegErrors errors{};
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = escapeFromJpeg;
    errors.manager.output_message = [](j_common_ptr) {};
    std::optional<Sides> sides;
    if (setjmp(errors.escape) == 0) {
        jpeg_create_decompress(&decoder);
        jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()), file.size());
        jpeg_read_header(&decoder, TRUE);
        const std::size_t headerEnd = file.size() - decoder.src->bytes_in_buffer;
        if (file.find("\xFF\xD9"sv, headerEnd) != std::string_view::npos)
            sides = Sides{decoder.image_width, decoder.image_height};
    }
    jpeg_destroy_decompress(&decoder);
    return sides;
}

/// False, and one log line, when the file is not to be decoded: it is checked first, so that a few corrupt bytes
/// can't ask for gigabytes.
bool isDecodable(std::string_view file, const std::string& name) {
    if (file.empty()) {
        log("The image %s is missing", name.c_str());
        return false;
    }
    if (file.size() > Image::MAX_FILE_BYTES) {
        log("The image %s has %zu bytes, over the limit of %zu", name.c_str(), file.size(), Image::MAX_FILE_BYTES);
        return false;
    }
    const std::optional<Sides> sides = file.starts_with("\x89PNG"sv) ? pngSides(file) : jpegSides(file);
    if (!sides) {
        log("The image %s is damaged, or neither PNG nor JPEG", name.c_str());
        return false;
    }
    if (!sides->fit()) {
        log("The image %s is %zu x %zu pixels, over the limit of %d a side and %zu in all", name.c_str(), sides->width,
            sides->height, Image::MAX_SIDE, Image::MAX_PIXELS);
        return false;
    }
    return true;
}

Surface decodeToRgba(std::string_view file) {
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
    const std::string_view file{static_cast<const char*>(bytes), size};
    if (!isDecodable(file, name))
        return std::nullopt;
    const Surface surface = decodeToRgba(file);
    if (!surface) {
        log("The image %s is damaged: %s", name.c_str(), SDL_GetError());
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
