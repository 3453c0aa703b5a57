#pragma once

#include "tessel/base/Color.h"
#include "tessel/base/Geometry.h"
#include "tessel/base/Object.h"
#include "tessel/render/BlendFunc.h"
#include "tessel/render/GlName.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tessel {

class Image;

/// The layout of raw pixels. RGBA4444 is for render textures only.
enum class PixelFormat { RGBA8888, RGBA4444, RGB888, Alpha8 };
enum class Filter { Linear, Nearest };
enum class Wrap { Repeat, MirroredRepeat, ClampToEdge, ClampToBorder };

/// A picture to draw from. It goes to GL when it is first drawn, so it is the same with or without drawing.
class Texture : public Object {
public:
    /// Its alpha is premultiplied. Null for an empty image.
    static Texture* create(const Image& image);
    /// From rows without padding, top row first; null when the size is wrong. Alpha8 makes premultiplied white, kept
    /// in half the memory of other pictures, and such a texture takes only Alpha8 regions.
    /// `premultiplied` says what RGBA8888 bytes are; they are not changed.
    static Texture* createWithData(std::span<const std::uint8_t> bytes, PixelFormat format, int width, int height,
                                   bool premultiplied = false);
    /// Clear, with premultiplied alpha.
    static Texture* createBlank(int width, int height);

    /// Overwrites a rectangle that lies inside the texture: for atlases that fill as they go. The bytes have the
    /// texture's kind of alpha.
    void updateRegion(int x, int y, int regionWidth, int regionHeight, std::span<const std::uint8_t> bytes,
                      PixelFormat format);

    int getPixelsWide() const { return width; }
    int getPixelsHigh() const { return height; }
    /// A pixel is a design unit.
    Size getContentSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    /// A rectangle of pixels as fractions of the texture, for `Quad::setTextureArea`.
    Rect toTextureArea(const Rect& pixels) const;
    bool hasPremultipliedAlpha() const { return premultiplied; }
    BlendFunc getDefaultBlendFunc() const {
        return premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    }
    /// Whether no pixel lets anything through.
    bool isOpaque() const { return opaque; }
    /// What its pixels take: in GL once it is drawn, and here until then.
    std::size_t getByteCount() const { return static_cast<std::size_t>(width) * height * bytesPerPixel; }

    /// Linear by default.
    void setFilter(Filter value);
    Filter getFilter() const { return filter; }
    /// What lies beyond the edges, at any texture size; ClampToEdge by default. Custom shaders always clamp.
    void setWrap(Wrap horizontal, Wrap vertical);
    Wrap getHorizontalWrap() const { return wrapX; }
    Wrap getVerticalWrap() const { return wrapY; }
    void setBorderColor(const Color4F& value);
    const Color4F& getBorderColor() const { return borderColor; }

    /// For the renderer: binds it to the active unit, bringing GL's copy up to date.
    void bind();
    /// For the renderer: grows with every change.
    unsigned getRevision() const { return revision; }

private:
    /// Pixels that GL has not had yet, in the texture's layout.
    struct Patch {
        int x, y, width, height;
        std::vector<std::uint8_t> bytes;
    };

    /// `bytesPerPixel` is 4 for red, green, blue and alpha, or 2 for a coverage that stands for premultiplied white.
    Texture(int width, int height, std::vector<std::uint8_t> bytes, int bytesPerPixel, bool premultiplied);
    /// GL's name of the layout of its bytes.
    unsigned glLayout() const;

    int width;
    int height;
    int bytesPerPixel;
    bool premultiplied;
    bool opaque;
    Filter filter = Filter::Linear;
    Wrap wrapX = Wrap::ClampToEdge;
    Wrap wrapY = Wrap::ClampToEdge;
    Color4F borderColor;
    /// The whole picture, until it is first bound.
    std::vector<std::uint8_t> pixels;
    std::vector<Patch> patches;
    GlName name;
    unsigned revision = 1;
    unsigned boundRevision = 0;
};

} // namespace tessel
