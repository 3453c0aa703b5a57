#include "tessel/render/Texture.h"

#include "tessel/render/Image.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

namespace tessel {
namespace {

bool isValidSize(int width, int height) {
    return width > 0 && height > 0 && width <= Image::MAX_SIDE && height <= Image::MAX_SIDE;
}

bool allOpaque(const std::vector<Color4B>& pixels) {
    return std::ranges::all_of(pixels, [](const Color4B& pixel) { return pixel.a == 255; });
}

/// Empty when the bytes are not a picture of that size.
std::vector<Color4B> expand(std::span<const std::uint8_t> bytes, PixelFormat format, int width, int height) {
    const std::size_t channels = format == PixelFormat::Alpha8 ? 1 : format == PixelFormat::RGB888 ? 3 : 4;
    if (format == PixelFormat::RGBA4444 || !isValidSize(width, height) || bytes.size() != channels * width * height)
        return {};
    std::vector<Color4B> pixels(bytes.size() / channels);
    const std::uint8_t* in = bytes.data();
    for (Color4B& pixel : pixels) {
        pixel = channels == 1 ? Color4B(*in, *in, *in, *in) : Color4B(in[0], in[1], in[2], channels == 3 ? 255 : in[3]);
        in += channels;
    }
    return pixels;
}

} // namespace

Texture* Texture::create(const Image& image) {
    if (!isValidSize(image.getWidth(), image.getHeight()))
        return nullptr;
    std::vector<Color4B> pixels(image.getPixels().begin(), image.getPixels().end());
    // Most pixels are opaque or clear, which premultiplying leaves as they are or clears.
    for (Color4B& pixel : pixels) {
        if (pixel.a == 0)
            pixel = Color4B::CLEAR;
        else if (pixel.a != 255)
            pixel = pixel.premultiplied();
    }
    return autoreleased(new Texture(image.getWidth(), image.getHeight(), std::move(pixels), true));
}

Texture* Texture::createWithData(std::span<const std::uint8_t> bytes, PixelFormat format, int width, int height,
                                 bool premultiplied) {
    std::vector<Color4B> pixels = expand(bytes, format, width, height);
    if (pixels.empty())
        return nullptr;
    return autoreleased(new Texture(width, height, std::move(pixels), premultiplied || format == PixelFormat::Alpha8));
}

Texture* Texture::createBlank(int width, int height) {
    if (!isValidSize(width, height))
        return nullptr;
    return autoreleased(
        new Texture(width, height, std::vector<Color4B>(static_cast<std::size_t>(width) * height), true));
}

Texture::Texture(int width, int height, std::vector<Color4B> pixels, bool premultiplied)
    : width(width), height(height), premultiplied(premultiplied), opaque(allOpaque(pixels)), pixels(std::move(pixels)) {
}

void Texture::updateRegion(int x, int y, int regionWidth, int regionHeight, std::span<const std::uint8_t> bytes,
                           PixelFormat format) {
    std::vector<Color4B> region = expand(bytes, format, regionWidth, regionHeight);
    if (region.empty() || x < 0 || y < 0 || x > width - regionWidth || y > height - regionHeight)
        return;
    opaque = opaque && allOpaque(region);
    ++revision;
    if (pixels.empty()) {
        patches.push_back({x, y, regionWidth, regionHeight, std::move(region)});
        return;
    }
    for (int row = 0; row < regionHeight; ++row)
        std::copy_n(region.begin() + row * regionWidth, regionWidth, pixels.begin() + (y + row) * width + x);
}

Rect Texture::toTextureArea(const Rect& area) const {
    const Vec2 whole = getContentSize().toVec2();
    return {area.origin / whole, Size(area.size.toVec2() / whole)};
}

void Texture::setFilter(Filter value) {
    if (std::exchange(filter, value) != value)
        ++revision;
}

void Texture::setWrap(Wrap horizontal, Wrap vertical) {
    wrapX = horizontal;
    wrapY = vertical;
    ++revision;
}

void Texture::setBorderColor(const Color4F& value) {
    borderColor = value;
    ++revision;
}

void Texture::bind() {
    if (name) {
        glBindTexture(GL_TEXTURE_2D, name.get());
    } else {
        glBindTexture(GL_TEXTURE_2D, name.generate(GlName::Kind::Texture));
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.empty() ? nullptr : pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        pixels = std::vector<Color4B>();
        boundRevision = 0;
    }
    if (std::exchange(boundRevision, revision) == revision)
        return;
    for (const Patch& patch : std::exchange(patches, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.pixels.data());
    }
    for (const GLenum direction : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, direction, filter == Filter::Linear ? GL_LINEAR : GL_NEAREST);
}

} // namespace tessel
