/*
 * Draws nodes into a texture by redirecting the renderer between `begin` and `end`. `begin` pushes
 * the framebuffer with a camera facing an area of the texture's size, and `end` pops it into the
 * texture, which a child sprite shows. `begun` pairs the two, so a repeated `begin` or a stray
 * `end` does nothing.
 */
#include "tessel/scene/RenderTexture.h"

#include "tessel/files/FileSystem.h"
#include "tessel/loop/Director.h"
#include "tessel/render/Framebuffer.h"
#include "tessel/render/Renderer.h"
#include "tessel/scene/Camera.h"
#include "tessel/scene/Sprite.h"

#include <utility>

namespace tessel {
namespace {

Renderer& renderer() {
    return Director::instance().getRenderer();
}

} // namespace

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format) {
    Texture* texture = Texture::createBlank(width, height);
    return texture ? autoreleased(new RenderTexture(texture, format)) : nullptr;
}

RenderTexture::RenderTexture(Texture* texture, PixelFormat format)
    : texture(texture), sprite(Sprite::createWithTexture(texture)),
      framebuffer(std::make_unique<Framebuffer>(texture->getPixelsWide(), texture->getPixelsHigh(), format)) {
    sprite->setFlippedY(true);
    addChild(sprite);
}

RenderTexture::~RenderTexture() = default;

Sprite* RenderTexture::getSprite() const {
    return sprite;
}

void RenderTexture::begin() {
    if (!std::exchange(begun, true))
        renderer().pushTarget(*framebuffer, Camera::createFacing(texture->getContentSize())->getViewProjection());
}

void RenderTexture::beginWithClear(const Color4F& clearColor) {
    begin();
    // Must follow `begin`, so that the clear falls on the pushed target. It clears even if drawing
    // had already begun.
    renderer().clear(clearColor);
}

void RenderTexture::end() {
    if (std::exchange(begun, false))
        renderer().popTarget(*texture);
}

Image RenderTexture::toImage() const {
    return renderer().readFramebuffer(*framebuffer);
}

bool RenderTexture::saveToFile(const std::string& fileName, const SaveCallback& callback) {
    const std::string path = FileSystem::getWritablePath() + fileName;
    if (!toImage().savePng(path))
        return false;
    // Runs before this method returns, and not at all when the write failed.
    if (callback)
        callback(this, path);
    return true;
}

} // namespace tessel
