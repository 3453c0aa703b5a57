#include "tessel/render/Image.h"

#include "tessel/base/Log.h"
#include "tessel/files/FileSystem.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string_view>

namespace tessel {
namespace {

using namespace std::string_view_literals;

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

std::optional<Sides> sidesOf(std::string_view file) {
    return file.starts_with("\x89PNG"sv) ? pngSides(file) : jpegSides(file);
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
    const std::optional<Sides> sides = sidesOf(file);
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

/// A PNG file fed to the decoder as it goes, which stops at the last row: whatever the stream holds past the rows
/// is never inflated. Ancillary chunks that need inflating are skipped.
class PngReader {
public:
    explicit PngReader(const std::string& name) : name(name) {}

    std::optional<Image> read(std::string_view file) {
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, reportError, ignoreWarning);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        if (!info) {
            png_destroy_read_struct(&png, nullptr, nullptr);
            return std::nullopt;
        }
        // A jump back leaves undefined what changed after setjmp here, so only members change.
        if (setjmp(png_jmpbuf(png)) == 0) {
            // Each name is four letters and a zero.
            static constexpr png_byte INFLATED_CHUNKS[] = "iCCP\0zTXt\0iTXt";
            constexpr int NAME_SIZE = 5;
            png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, INFLATED_CHUNKS,
                                        static_cast<int>(std::size(INFLATED_CHUNKS)) / NAME_SIZE);
            png_set_progressive_read_fn(png, this, startImage, takeRow, nullptr);
            auto* bytes = reinterpret_cast<png_bytep>(const_cast<char*>(file.data()));
            png_process_data(png, info, bytes, file.size());
        }
        png_destroy_read_struct(&png, &info, nullptr);
        if (finished)
            return std::move(image);
        log("The image %s is damaged: %s", name.c_str(), error.empty() ? "it ends before its last row" : error.c_str());
        return std::nullopt;
    }

private:
    static PngReader& of(png_structp png) { return *static_cast<PngReader*>(png_get_progressive_ptr(png)); }

    [[noreturn]] static void reportError(png_structp png, png_const_charp message) {
        static_cast<PngReader*>(png_get_error_ptr(png))->error = message;
        png_longjmp(png, 1);
    }

    static void ignoreWarning(png_structp, png_const_charp) {}

    /// Every kind of pixel becomes eight-bit red, green, blue and alpha.
    static void startImage(png_structp png, png_infop info) {
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, UCHAR_MAX, PNG_FILLER_AFTER);
        of(png).lastPass = png_set_interlace_handling(png) - 1;
        png_read_update_info(png, info);
        of(png).image =
            Image(static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info)));
    }

    static void takeRow(png_structp png, png_bytep row, png_uint_32 number, int pass) {
        Image& image = of(png).image;
        if (number >= static_cast<png_uint_32>(image.getHeight()))
            return;
        png_progressive_combine_row(png, reinterpret_cast<png_bytep>(&image.at(0, static_cast<int>(number))), row);
        if (pass == of(png).lastPass && number + 1 == static_cast<png_uint_32>(image.getHeight())) {
            of(png).finished = true;
            // Left as an error leaves it: a pause here would have the decoder go on over bytes that it no longer
            // holds, for ever when the file ends inside its image data.
            png_longjmp(png, 1);
        }
    }

    const std::string& name;
    Image image;
    int lastPass = 0;
    bool finished = false;
    std::string error;
};

/// Sees each scan as the decoder starts it, and stops a file that has too many.
struct JpegProgress {
    jpeg_progress_mgr manager;
    bool tooManyScans = false;
};

void countScans(j_common_ptr common) {
    const auto* decoder = reinterpret_cast<j_decompress_ptr>(common);
    auto* progress = reinterpret_cast<JpegProgress*>(decoder->progress);
    if (decoder->input_scan_number > Image::MAX_SCANS) {
        progress->tooManyScans = true;
        escapeFromJpeg(common);
    }
}

/// A row that the decoder gave as four inks, cyan, magenta, yellow and black in the places of red, green, blue and
/// alpha, made opaque colours. Files that carry Adobe's marker store each ink inverted, 255 for none.
void inksToColours(std::span<Color4B> row, bool inverted) {
    const auto paper = [inverted](std::uint8_t ink) { return inverted ? ink : UCHAR_MAX - ink; };
    for (Color4B& pixel : row) {
        const int white = paper(pixel.a);
        pixel = Color4B(paper(pixel.r) * white / UCHAR_MAX, paper(pixel.g) * white / UCHAR_MAX,
                        paper(pixel.b) * white / UCHAR_MAX, UCHAR_MAX);
    }
}

std::optional<Image> decodeJpeg(std::string_view file, const std::string& name) {
    jpeg_decompress_struct decoder{};
    JpegErrors errors{};
    JpegProgress progress{};
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = escapeFromJpeg;
    errors.manager.output_message = [](j_common_ptr) {};
    progress.manager.progress_monitor = countScans;
    // Filled in only on the way that returns it, since a jump back leaves what changed after setjmp undefined.
    std::optional<Image> image;
    if (setjmp(errors.escape) == 0) {
        jpeg_create_decompress(&decoder);
        decoder.progress = &progress.manager;
        jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()), file.size());
        jpeg_read_header(&decoder, TRUE);
        // The decoder turns no inks into colours itself, but gives them four bytes a pixel as it would colours.
        const bool inks = decoder.jpeg_color_space == JCS_CMYK || decoder.jpeg_color_space == JCS_YCCK;
        decoder.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
        jpeg_start_decompress(&decoder);
        image.emplace(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height));
        while (decoder.output_scanline < decoder.output_height) {
            Color4B* first = &image->at(0, static_cast<int>(decoder.output_scanline));
            JSAMPROW row = reinterpret_cast<JSAMPROW>(first);
            jpeg_read_scanlines(&decoder, &row, 1);
            if (inks)
                inksToColours({first, decoder.output_width}, decoder.saw_Adobe_marker);
        }
        // What follows the last row is never read.
        jpeg_destroy_decompress(&decoder);
        return image;
    }
    if (progress.tooManyScans) {
        log("The image %s has more than %d scans", name.c_str(), Image::MAX_SCANS);
    } else {
        char message[JMSG_LENGTH_MAX]{};
        errors.manager.format_message(reinterpret_cast<j_common_ptr>(&decoder), message);
        log("The image %s is damaged: %s", name.c_str(), message);
    }
    jpeg_destroy_decompress(&decoder);
    return std::nullopt;
}

} // namespace

Image::Image(int width, int height, const Color4B& fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::load(const std::string& file) {
    const std::optional<Bytes> bytes = readFile(file);
    return bytes ? decode(bytes->data(), bytes->size(), file) : std::nullopt;
}

std::optional<Bytes> Image::readFile(const std::string& file) {
    Bytes bytes = FileSystem::instance().getDataFromFile(file, MAX_FILE_BYTES);
    if (bytes.empty() && !FileSystem::refusalOf(file).empty())
        return std::nullopt;
    return bytes;
}

std::optional<Image> Image::decode(const void* bytes, std::size_t size, const std::string& name) {
    const std::string_view file{static_cast<const char*>(bytes), size};
    if (!isDecodable(file, name))
        return std::nullopt;
    return file.starts_with("\x89PNG"sv) ? PngReader(name).read(file) : decodeJpeg(file, name);
}

std::size_t Image::decodedByteCount(const void* bytes, std::size_t size) {
    const std::optional<Sides> sides = sidesOf({static_cast<const char*>(bytes), size});
    return sides && sides->fit() ? sides->width * sides->height * sizeof(Color4B) : 0;
}

bool Image::savePng(const std::string& path) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGBA;
    std::size_t size = 0;
    std::vector<unsigned char> bytes;
    // The first call measures, the second encodes.
    const bool encoded =
        png_image_write_get_memory_size(png, size, 0, pixels.data(), 0, nullptr) &&
        (bytes.resize(size), png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr));
    if (!encoded) {
        log("Can't encode %s: %s", path.c_str(), png.message);
        png_image_free(&png);
        return false;
    }
    // A full disk may only show when the file is closed, so both the write and the close must succeed.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const bool written = file && std::fwrite(bytes.data(), 1, size, file) == size;
    if (file && std::fclose(file) == 0 && written)
        return true;
    log("Can't write %s: %s", path.c_str(), std::strerror(errno));
    return false;
}

} // namespace tessel
