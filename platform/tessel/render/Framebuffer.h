#pragma once

#include "tessel/base/Geometry.h"
#include "tessel/render/GlName.h"
#include "tessel/render/Texture.h"

namespace tessel {

/// Colour and stencil storage that the renderer can draw into in place of the surface. It starts clear.
class Framebuffer {
public:
    Framebuffer(int width, int height, PixelFormat format) : width(width), height(height), format(format) {}

    Size getSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    /// Makes it GL's current framebuffer. The first time, this changes the bound texture.
    void bind();

private:
    int width;
    int height;
    PixelFormat format;
    GlName name;
    GlName color;
    GlName stencil;
};

} // namespace tessel
