/*
 * Holds a picture as four bytes of colour or two of coverage per pixel, and hands it to GL on the
 * first bind. Until then updateRegion writes into the pixels kept here; afterwards it queues
 * patches for the next bind. Changes raise the revision, which bind compares with the one it last
 * brought to GL, and which SpriteBatch compares to end a run.
 */
#include "tessel/render/Texture.h"

#include "tessel/render/Image.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

namespace tessel {
namespace {

constexpr int RGBA_BYTES = 4;
/// Luminance and alpha, which both hold the coverage, so that GL gives premultiplied white.
constexpr int COVERAGE_BYTES = 2;

bool isValidSize(int width, int height) {
    return width > 0 && height > 0 && width <= Image::MAX_SIDE && height <= Image::MAX_SIDE;
}

/// Alpha is the last byte of a pixel in either layout.
bool allOpaque(std::span<const std::uint8_t> bytes, int bytesPerPixel) {
    for (std::size_t alpha = bytesPerPixel - 1; alpha < bytes.size(); alpha += bytesPerPixel)
        if (bytes[alpha] != 255)
            return false;
    return true;
}

// Writes the byte order that GL_RGBA with GL_UNSIGNED_BYTE expects, whatever the machine's
// endianness.
void put(const Color4B& pixel, std::uint8_t* out) {
    out[0] = pixel.r;
    out[1] = pixel.g;
    out[2] = pixel.b;
    out[3] = pixel.a;
}

/// The bytes in a texture's layout; empty when they are not a picture of that size, or a coverage texture is given
/// colours.
std::vector<std::uint8_t> layOut(std::span<const std::uint8_t> bytes, PixelFormat format, int width, int height,
                                 int bytesPerPixel) {
    const std::size_t channels = format == PixelFormat::Alpha8 ? 1 : format == PixelFormat::RGB888 ? 3 : 4;
    const bool fits = bytesPerPixel == RGBA_BYTES || format == PixelFormat::Alpha8;
    // The size is checked before it is multiplied, as a negative side would turn into a huge
    // unsigned number. A valid picture has at least one pixel, so an empty result can only mean
    // refusal.
    if (format == PixelFormat::RGBA4444 || !fits || !isValidSize(width, height) ||
        bytes.size() != channels * width * height)
        return {};
    // Two by two pixels of RGB888 are 12 bytes, and 12 / 3 * 4 gives 16.
    std::vector<std::uint8_t> laidOut(bytes.size() / channels * bytesPerPixel);
    std::uint8_t* out = laidOut.data();
    for (const std::uint8_t* in = bytes.data(); in != bytes.data() + bytes.size(); in += channels) {
        // GL expands luminance and alpha to four channels: a coverage of 128 is stored as 128, 128
        // and sampled as 128 in all of them.
        if (bytesPerPixel == COVERAGE_BYTES)
            out[0] = out[1] = *in;
        else
            put(channels == 1 ? Color4B(*in, *in, *in, *in) : Color4B(in[0], in[1], in[2], channels == 3 ? 255 : in[3]),
                out);
        out += bytesPerPixel;
    }
    return laidOut;
}

} // namespace

Texture* Texture::create(const Image& image) {
    if (!isValidSize(image.getWidth(), image.getHeight()))
        return nullptr;
    std::vector<std::uint8_t> bytes(image.getPixels().size() * RGBA_BYTES);
    std::uint8_t* out = bytes.data();
    // Most pixels are opaque or clear, which premultiplying leaves as they are or clears.
    for (const Color4B& pixel : image.getPixels()) {
        put(pixel.a == 255 ? pixel : pixel.a == 0 ? Color4B::CLEAR : pixel.premultiplied(), out);
        out += RGBA_BYTES;
    }
    return autoreleased(new Texture(image.getWidth(), image.getHeight(), std::move(bytes), RGBA_BYTES, true));
}

Texture* Texture::createWithData(std::span<const std::uint8_t> bytes, PixelFormat format, int width, int height,
                                 bool premultiplied) {
    const bool coverage = format == PixelFormat::Alpha8;
    const int bytesPerPixel = coverage ? COVERAGE_BYTES : RGBA_BYTES;
    std::vector<std::uint8_t> laidOut = layOut(bytes, format, width, height, bytesPerPixel);
    if (laidOut.empty())
        return nullptr;
    // Coverage is premultiplied whatever the caller says, since its luminance equals its alpha.
    return autoreleased(new Texture(width, height, std::move(laidOut), bytesPerPixel, premultiplied || coverage));
}

Texture* Texture::createBlank(int width, int height) {
    if (!isValidSize(width, height))
        return nullptr;
    // The vector starts out zeroed, which is clear black, so the texture counts as not opaque.
    return autoreleased(new Texture(width, height, std::vector<std::uint8_t>(std::size_t{RGBA_BYTES} * width * height),
                                    RGBA_BYTES, true));
}

// Members are initialized in the order of their declaration, so `opaque` must stay declared before
// `pixels`: after the move the scan would find no bytes and report every texture as opaque.
Texture::Texture(int width, int height, std::vector<std::uint8_t> bytes, int bytesPerPixel, bool premultiplied)
    : width(width), height(height), bytesPerPixel(bytesPerPixel), premultiplied(premultiplied),
      opaque(allOpaque(bytes, bytesPerPixel)), pixels(std::move(bytes)) {}

void Texture::updateRegion(int x, int y, int regionWidth, int regionHeight, std::span<const std::uint8_t> bytes,
                           PixelFormat format) {
    std::vector<std::uint8_t> region = layOut(bytes, format, regionWidth, regionHeight, bytesPerPixel);
    // Subtracting the region's checked size can't overflow, as adding it to a huge x could. In a
    // width of 100, a region 30 wide may start at 70 at most.
    if (region.empty() || x < 0 || y < 0 || x > width - regionWidth || y > height - regionHeight)
        return;
    // Never turns true again, even if opaque pixels later cover the clear ones; that costs only
    // needless blending.
    opaque = opaque && allOpaque(region, bytesPerPixel);
    ++revision;
    // No pixels here means that GL has the picture. Patches keep their order, so the later of two
    // that overlap wins.
    if (pixels.empty()) {
        patches.push_back({x, y, regionWidth, regionHeight, std::move(region)});
        return;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(regionWidth) * bytesPerPixel;
    // In an RGBA texture 8 pixels wide, a region at x 2, y 1 starts at byte (1 * 8 + 2) * 4 = 40.
    for (int row = 0; row < regionHeight; ++row)
        std::copy_n(region.begin() + row * rowBytes, rowBytes,
                    pixels.begin() + (static_cast<std::size_t>(y + row) * width + x) * bytesPerPixel);
}

Rect Texture::toTextureArea(const Rect& area) const {
    const Vec2 whole = getContentSize().toVec2();
    return {area.origin / whole, Size(area.size.toVec2() / whole)};
}

void Texture::setFilter(Filter value) {
    // Setting the same filter again leaves the revision alone, so it doesn't end a run.
    if (std::exchange(filter, value) != value)
        ++revision;
}

void Texture::setWrap(Wrap horizontal, Wrap vertical) {
    // The modes never reach GL; SpriteBatch passes them to its wrapping shader when a run opens,
    // and the new revision makes it open one.
    wrapX = horizontal;
    wrapY = vertical;
    ++revision;
}

void Texture::setBorderColor(const Color4F& value) {
    borderColor = value;
    ++revision;
}

unsigned Texture::glLayout() const {
    return bytesPerPixel == COVERAGE_BYTES ? GL_LUMINANCE_ALPHA : GL_RGBA;
}

void Texture::bind() {
    if (name) {
        glBindTexture(GL_TEXTURE_2D, name.get());
    } else {
        glBindTexture(GL_TEXTURE_2D, name.generate(GlName::Kind::Texture));
        // Rows of coverage are whole pixels but not whole words.
        glPixelStorei(GL_UNPACK_ALIGNMENT, COVERAGE_BYTES);
        glTexImage2D(GL_TEXTURE_2D, 0, glLayout(), width, height, 0, glLayout(), GL_UNSIGNED_BYTE,
                     pixels.empty() ? nullptr : pixels.data());
        // GL's default is to repeat, which GL ES 2 doesn't allow for sides that are not powers of
        // two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Assigning a new vector gives the memory back, where clear() would keep its capacity.
        pixels = std::vector<std::uint8_t>();
        // Revisions start at 1, so 0 forces the steps below. They must run once, as GL's default
        // filter expects mipmaps, and there are none.
        boundRevision = 0;
    }
    if (std::exchange(boundRevision, revision) == revision)
        return;
    // A coverage patch 3 pixels wide has rows of 6 bytes; by the default alignment of 4, GL would
    // look for the next row after 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, COVERAGE_BYTES);
    for (const Patch& patch : std::exchange(patches, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, glLayout(), GL_UNSIGNED_BYTE,
                        patch.bytes.data());
    }
    for (const GLenum direction : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, direction, filter == Filter::Linear ? GL_LINEAR : GL_NEAREST);
}

} // namespace tessel
