#pragma once

#include "tessel/base/Color.h"
#include "tessel/base/Geometry.h"
#include "tessel/render/BlendFunc.h"
#include "tessel/render/Quad.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace tessel {

class Framebuffer;
class Image;
class ProgramState;
class SpriteBatch;
class Texture;

/// What something is drawn with.
struct Material {
    /// Null is plain white.
    Texture* texture = nullptr;
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    /// Null is the standard program: the texture times the vertex colour.
    ProgramState* programState = nullptr;
};

/// Draws in the order of the calls. Vertices are copied at once, and consecutive calls with the same material become
/// one draw call. Without GL, or while drawing is switched off, every call is accepted and does nothing.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Whether calls lead to pixels now. Work that only makes vertices may be skipped when they don't.
    bool isDrawing() const { return drawing; }

    /// `transform` leads from the vertices' space to the world.
    void drawQuads(const Material& material, std::span<const Quad> quads, const Mat4& transform);
    void drawQuad(const Material& material, const Quad& quad, const Mat4& transform) {
        drawQuads(material, {&quad, 1}, transform);
    }
    /// A mesh of at most 65536 vertices, with three indices to a triangle.
    void drawTriangles(const Material& material, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices, const Mat4& transform);
    /// Three vertices to a triangle.
    void drawTriangles(const Material& material, std::span<const Vertex> vertices, const Mat4& transform);
    /// A plain rectangle; the colour has straight alpha.
    void fillRect(const Rect& area, const Color4B& color, const Mat4& transform);

    /// Until the matching pop, draws only inside the upright bounds of the area, and of those pushed before.
    void pushScissor(const Rect& area, const Mat4& transform);
    void popScissor();

    /// What is drawn between `beginStencil` and `endStencil` is not seen. It masks what follows, until `popStencil`.
    /// Masks nest eight deep.
    void beginStencil(bool inverted, float alphaThreshold);
    void endStencil();
    void popStencil();

    /// From the world to clip space.
    void setProjection(const Mat4& projection);
    const Mat4& getProjection() const;
    /// How many pixels of the current target a world unit covers.
    float getPixelsPerUnit() const;

    /// Until the matching pop, draws into the framebuffer, unclipped, and even while drawing is switched off.
    void pushTarget(Framebuffer& framebuffer, const Mat4& projection);
    /// Copies what was drawn into a texture of the same size.
    void popTarget(Texture& result);
    /// With straight alpha; clear without GL.
    Image readFramebuffer(Framebuffer& framebuffer);
    /// Fills the current target.
    void clear(const Color4F& color);

    // For displays and the Director.

    /// A GL context is current from now on, or is about to go.
    void attachContext();
    void detachContext();
    bool hasContext() const { return batch != nullptr; }
    /// Off, frames are visited and not drawn. On by default.
    void setDrawingEnabled(bool enabled) { drawingEnabled = enabled; }
    bool isDrawingEnabled() const { return drawingEnabled; }
    /// Clears the surface to black and draws into the viewport, in pixels.
    void beginFrame(const Rect& viewport);
    void endFrame();
    /// What the surface shows, opaque; black without GL.
    Image readSurface(const Size& surfaceSize) const;
    /// Returns when GL has drawn everything.
    void finish() const;
    /// Those of the last frame.
    int getDrawCallCount() const;

private:
    struct Target;

    Target& target();
    bool isWritingStencil() const;
    void applyTarget();
    void applyScissor();
    void applyStencil();

    std::unique_ptr<SpriteBatch> batch;
    /// The surface, then the framebuffers that were pushed.
    std::vector<Target> targets;
    bool drawingEnabled = true;
    /// A frame is under way, and it goes to the surface.
    bool frameIsDrawn = false;
    bool drawing = false;
};

} // namespace tessel
