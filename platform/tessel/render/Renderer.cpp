/*
 * Turns drawing calls into batched quads and meshes, and keeps GL's target, viewport, scissor and
 * stencil in step with a stack of targets. Each `Target` has its own projection, scissors and
 * masks, so a pushed framebuffer starts unclipped and a pop brings the former state back through
 * `applyTarget`. The stacks change even when nothing is drawn, so pushes and pops must pair up in
 * any case. `drawing` guards the GL work, and `applyTarget` sets it anew whenever the target
 * changes.
 */
#include "tessel/render/Renderer.h"

#include "tessel/render/Framebuffer.h"
#include "tessel/render/Image.h"
#include "tessel/render/SpriteBatch.h"

#include <GLES2/gl2.h>
#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <limits>

namespace tessel {
namespace {

constexpr std::size_t STENCIL_BITS = 8;

/// One level of stencil clipping. It has the stencil bit of its depth, which is set where drawing may go.
struct Mask {
    bool inverted;
    float alphaThreshold;
    bool beingWritten;
};

/// Masks nested deeper than there are bits get none, and clip nothing.
GLuint stencilBit(std::size_t depth) {
    // Depth 0 gives 1, depth 7 gives 128, and depth 8 gives 0, which neither tests nor writes
    // anything.
    return depth < STENCIL_BITS ? 1u << depth : 0;
}

void setBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& pixels) {
    set(static_cast<GLint>(pixels.origin.x), static_cast<GLint>(pixels.origin.y),
        static_cast<GLsizei>(pixels.size.width), static_cast<GLsizei>(pixels.size.height));
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

Image imageOfSize(const Size& size) {
    return {static_cast<int>(size.width), static_cast<int>(size.height)};
}

/// GL's rows run from the bottom.
void readPixels(Image& image) {
    const int width = image.getWidth();
    const int height = image.getHeight();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.getPixels().data());
    // Swaps rows from the outside in; with 5 rows, 0 and 4 then 1 and 3 change places, and row 2
    // stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + width, &image.at(0, height - 1 - y));
}

Color4B unpremultiplied(const Color4B& color) {
    // A channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap holds channels greater
    // than their alpha, which additive blending can leave behind, and alpha 0 must not divide.
    const auto restore = [&](int channel) { return color.a == 0 ? 0 : std::min(255, channel * 255 / color.a); };
    return {restore(color.r), restore(color.g), restore(color.b), color.a};
}

} // namespace

struct Renderer::Target {
    /// Null for the surface.
    Framebuffer* framebuffer = nullptr;
    Rect viewport;
    Mat4 projection{1.0f};
    /// Pixels; each lies within the one before.
    std::vector<Rect> scissors;
    std::vector<Mask> masks;
};

// The surface's target is there from the start, so `targets.back()` is valid as long as pops match
// pushes.
Renderer::Renderer() : targets(1) {}

Renderer::~Renderer() = default;

Renderer::Target& Renderer::target() {
    return targets.back();
}

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads, const Mat4& transform) {
    if (drawing)
        batch->addQuads(material, quads, transform);
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices, const Mat4& transform) {
    if (drawing)
        batch->addMesh(material, vertices, indices, transform);
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices, const Mat4& transform) {
    constexpr std::array<std::uint16_t, 3> TRIANGLE{0, 1, 2};
    // Each triangle is a mesh of its own, so the 65536 vertices that an index can reach are no
    // limit here. Of 7 vertices, the last is left over and not drawn.
    for (; drawing && vertices.size() >= TRIANGLE.size(); vertices = vertices.subspan(TRIANGLE.size()))
        batch->addMesh(material, vertices.first(TRIANGLE.size()), TRIANGLE, transform);
}

void Renderer::fillRect(const Rect& area, const Color4B& color, const Mat4& transform) {
    // Forms keep clear layers over the whole window to catch touches.
    if (color.a == 0 && !isWritingStencil())
        return;
    Quad quad;
    quad.setArea(area);
    quad.setColor(color.premultiplied());
    drawQuad({}, quad, transform);
}

void Renderer::pushScissor(const Rect& area, const Mat4& transform) {
    Target& current = target();
    const Mat4 toClip = current.projection * transform;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    // All four corners are projected, because a rotated area has its extremes at any of them.
    for (const float x : {area.getMinX(), area.getMaxX()}) {
        for (const float y : {area.getMinY(), area.getMaxY()}) {
            const Vec4 clip = toClip * Vec4(x, y, 0, 1);
            // Clip space runs from -1 to 1. In a viewport 800 wide at x = 0, a clip x of 0.5
            // becomes 0.75 and then pixel 600.
            const Vec2 fraction = (Vec2(clip) / clip.w + 1.0f) / 2.0f;
            const Vec2 pixel = glm::round(current.viewport.origin + fraction * current.viewport.size.toVec2());
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
    }
    const Rect outer = current.scissors.empty() ? current.viewport : current.scissors.back();
    // Intersecting with the enclosing box means that only the top of the stack ever has to be
    // given to GL.
    current.scissors.push_back(outer.intersection({low, Size(high - low)}));
    applyScissor();
}

void Renderer::popScissor() {
    target().scissors.pop_back();
    applyScissor();
}

void Renderer::applyScissor() {
    if (!drawing)
        return;
    // What is waiting was drawn under the old scissor, so it must go out before the box changes.
    batch->flush();
    setEnabled(GL_SCISSOR_TEST, !target().scissors.empty());
    if (!target().scissors.empty())
        setBox(glScissor, target().scissors.back());
}

void Renderer::beginStencil(bool inverted, float alphaThreshold) {
    target().masks.push_back({inverted, alphaThreshold, true});
    applyStencil();
    if (drawing) {
        // `applyStencil` has to run first: its `glStencilMask` limits this clear to the new mask's
        // bit and spares those of outer masks. An inverted mask starts with its bit set
        // everywhere, and drawing then takes it away.
        glClearStencil(inverted ? ~0 : 0);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
}

void Renderer::endStencil() {
    target().masks.back().beingWritten = false;
    applyStencil();
}

void Renderer::popStencil() {
    target().masks.pop_back();
    applyStencil();
}

bool Renderer::isWritingStencil() const {
    return std::ranges::any_of(targets.back().masks, &Mask::beingWritten);
}

void Renderer::applyStencil() {
    if (!drawing)
        return;
    const std::vector<Mask>& masks = target().masks;
    GLuint testedBits = 0;
    GLuint writtenBit = 0;
    const Mask* written = nullptr;
    // When a mask is begun while another is still being written, the deeper one wins. Once it
    // ends, its bit is tested and writing goes back to the outer one.
    for (std::size_t depth = 0; depth < masks.size(); ++depth) {
        if (masks[depth].beingWritten) {
            written = &masks[depth];
            writtenBit = stencilBit(depth);
        } else {
            testedBits |= stencilBit(depth);
        }
    }
    batch->setAlphaThreshold(written ? written->alphaThreshold : SpriteBatch::NO_THRESHOLD);
    setEnabled(GL_STENCIL_TEST, !masks.empty());
    // With mask 0 finished and mask 1 being written, the reference is 3 and the tested bits are 1.
    // Pixels inside mask 0 pass, and `GL_REPLACE` stores 3 through write mask 2, which sets only
    // bit 1.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(testedBits | writtenBit), testedBits);
    glStencilOp(GL_KEEP, GL_KEEP, !written ? GL_KEEP : written->inverted ? GL_ZERO : GL_REPLACE);
    glStencilMask(writtenBit);
    // A mask being written leaves no colour, only stencil bits.
    glColorMask(!written, !written, !written, !written);
}

void Renderer::setProjection(const Mat4& projection) {
    target().projection = projection;
    if (drawing)
        batch->setProjection(projection);
}

const Mat4& Renderer::getProjection() const {
    return targets.back().projection;
}

float Renderer::getPixelsPerUnit() const {
    const Target& current = targets.back();
    // Clip space is 2 high, hence the half. An orthographic projection of 600 units onto 1200
    // pixels gives 2 / 600 * 1200 / 2 = 2.
    return current.projection[1].y / current.projection[3].w * current.viewport.size.height / 2;
}

void Renderer::pushTarget(Framebuffer& framebuffer, const Mat4& projection) {
    targets.push_back(
        {.framebuffer = &framebuffer, .viewport = {{0, 0}, framebuffer.getSize()}, .projection = projection});
    applyTarget();
}

void Renderer::popTarget(Texture& result) {
    if (drawing) {
        // The copy reads from the framebuffer that is bound, so waiting quads must be drawn, and
        // the copy made, before the target is popped.
        batch->flush();
        result.bind();
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, result.getPixelsWide(), result.getPixelsHigh());
    }
    targets.pop_back();
    applyTarget();
}

void Renderer::applyTarget() {
    const Target& current = target();
    // A framebuffer is drawn into whenever there is a context; the surface only during a frame
    // that is drawn.
    drawing = batch && (current.framebuffer || frameIsDrawn);
    if (!batch)
        return;
    batch->setProjection(current.projection);
    if (current.framebuffer)
        current.framebuffer->bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    setBox(glViewport, current.viewport);
    applyScissor();
    applyStencil();
}

void Renderer::clear(const Color4F& color) {
    if (!drawing)
        return;
    batch->flush();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::attachContext() {
    batch = std::make_unique<SpriteBatch>();
}

void Renderer::detachContext() {
    GlName::forgetAll();
    batch = nullptr;
    drawing = false;
}

void Renderer::beginFrame(const Rect& viewport) {
    // Set even for a frame that is not drawn, because `pushScissor` and `getPixelsPerUnit` still
    // compute with it.
    target().viewport = viewport;
    frameIsDrawn = batch && drawingEnabled;
    if (!frameIsDrawn)
        return;
    batch->resetDrawCallCount();
    // Comes before the clear, which the scissor would limit but the viewport does not. The area
    // around the viewport turns black too.
    applyTarget();
    clear(Color4B::BLACK);
}

void Renderer::endFrame() {
    if (drawing)
        batch->flush();
    drawing = frameIsDrawn = false;
}

Image Renderer::readFramebuffer(Framebuffer& framebuffer) {
    Image image = imageOfSize(framebuffer.getSize());
    if (!batch)
        return image;
    // Waiting quads belong to the current target, so they go out before another framebuffer is
    // bound. `applyTarget` then brings the current one back.
    batch->flush();
    framebuffer.bind();
    readPixels(image);
    applyTarget();
    std::ranges::transform(image.getPixels(), image.getPixels().begin(), unpremultiplied);
    return image;
}

Image Renderer::readSurface(const Size& surfaceSize) const {
    Image image = imageOfSize(surfaceSize);
    // Nothing is flushed here, so the frame must have ended first.
    if (batch)
        readPixels(image);
    for (Color4B& pixel : image.getPixels())
        pixel.a = 255;
    return image;
}

void Renderer::finish() const {
    if (batch)
        glFinish();
}

int Renderer::getDrawCallCount() const {
    return batch ? batch->getDrawCallCount() : 0;
}

} // namespace tessel
