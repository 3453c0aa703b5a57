/*
 * Shows a rectangle of a texture as one quad. Creators and setters lead to `setTexture`, which
 * also picks the blend, and to `show`, which stores the rectangle with its trimming and resizes
 * the node. `updateQuad` derives the corners from these, so a change of texture, rectangle, size
 * or flip has to end in it. `updateColor` sets the tint, and `draw` submits the finished quad.
 */
#include "tessel/scene/Sprite.h"

#include "tessel/render/Renderer.h"
#include "tessel/render/SpriteFrameCache.h"
#include "tessel/render/TextureCache.h"

#include <utility>

namespace tessel {
namespace {

Rect wholeOf(const Texture* texture) {
    // A null texture gives an empty rectangle, so the creators can pass it on and leave the
    // refusal to `initWithTexture`.
    return {{0, 0}, texture ? texture->getContentSize() : Size()};
}

void setTextureCorners(Quad& quad, const Texture& texture, const Rect& rect, bool rotated) {
    if (!rotated) {
        quad.setTextureArea(texture.toTextureArea(rect));
        return;
    }
    // A rotated picture lies on its side in the texture, while `rect` has its upright size. One of
    // 30 by 50 therefore covers 50 by 30 there.
    const Rect area = texture.toTextureArea({rect.origin, {rect.size.height, rect.size.width}});
    // Going up the sprite runs along the texture's x, and going right runs along its y.
    quad.bottomLeft.uv = {area.getMinX(), area.getMinY()};
    quad.topLeft.uv = {area.getMaxX(), area.getMinY()};
    quad.bottomRight.uv = {area.getMinX(), area.getMaxY()};
    quad.topRight.uv = {area.getMaxX(), area.getMaxY()};
}

} // namespace

Sprite* Sprite::create() {
    return autoreleased(new Sprite);
}

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(TextureCache::instance().addImage(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWithTexture(TextureCache::instance().addImage(file), rect);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithTexture(texture, wholeOf(texture));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    Sprite* sprite = create();
    // On failure the sprite is left to the autorelease that `create` arranged.
    return sprite->initWithTexture(texture, rect, rotated) ? sprite : nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(frameName));
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::~Sprite() = default;

bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(TextureCache::instance().addImage(file));
}

bool Sprite::initWithTexture(Texture* value) {
    return initWithTexture(value, wholeOf(value));
}

bool Sprite::initWithTexture(Texture* value, const Rect& rect, bool rotated) {
    if (!value)
        return false;
    setTexture(value);
    setTextureRect(rect, rotated);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    setSpriteFrame(frame);
    return frame != nullptr;
}

void Sprite::setTexture(Texture* value) {
    if (texture == value)
        return;
    texture = value;
    // A blend set through `setBlendFunc` outlasts changes of texture; otherwise each new texture
    // brings its own default.
    if (texture && !blendChosen)
        blend = texture->getDefaultBlendFunc();
    updateQuad();
    // The new texture may differ from the old in premultiplied alpha, which changes the tint.
    updateColor();
}

void Sprite::setTexture(const std::string& file) {
    setTexture(TextureCache::instance().addImage(file));
    // Loading by file resets the rectangle to the whole texture, whereas the overload with a
    // pointer keeps the current one.
    setTextureRect(wholeOf(texture));
}

void Sprite::setTextureRect(const Rect& rect, bool rotated) {
    // Nothing is trimmed here, so the offset is zero and the full size is the rectangle's own.
    show(rect, rotated, {0, 0}, rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // With a null frame the sprite keeps showing what it had.
    if (!frame)
        return;
    setTexture(frame->getTexture());
    show(frame->getRect(), frame->isRotated(), frame->getOffset(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(frameName));
}

SpriteFrame* Sprite::getSpriteFrame() const {
    return SpriteFrame::createWithTexture(texture, textureRect, rectRotated, trimOffset, untrimmedSize);
}

void Sprite::setFlippedX(bool flipped) {
    if (std::exchange(flippedX, flipped) != flipped)
        updateQuad();
}

void Sprite::setFlippedY(bool flipped) {
    if (std::exchange(flippedY, flipped) != flipped)
        updateQuad();
}

void Sprite::setBlendFunc(const BlendFunc& value) {
    blend = value;
    blendChosen = true;
}

void Sprite::setContentSize(const Size& value) {
    Node::setContentSize(value);
    updateQuad();
}

void Sprite::show(const Rect& rect, bool rotated, const Vec2& offset, const Size& untrimmed) {
    textureRect = rect;
    rectRotated = rotated;
    trimOffset = offset;
    untrimmedSize = untrimmed;
    // Naming the class bypasses an override in a subclass. It comes last because it rebuilds the
    // quad from the fields above.
    Sprite::setContentSize(untrimmed);
}

void Sprite::updateQuad() {
    // A zero size would be a divisor below, so the quad is made empty instead.
    if (!texture || untrimmedSize.width == 0 || untrimmedSize.height == 0) {
        quad.setArea({});
        return;
    }
    const Vec2 content = Node::getContentSize().toVec2();
    // Content 200 wide over an untrimmed 100 stretches by 2. A rectangle 60 wide with a trim
    // offset of 10 then gets the extent 120 and the centre 100 + 20, so it runs from 60 to 180.
    // Flipped, the stretch is -2 and it runs from 140 down to 20.
    const Vec2 stretch = content / untrimmedSize.toVec2() * Vec2(flippedX ? -1 : 1, flippedY ? -1 : 1);
    const Vec2 extent = textureRect.size.toVec2() * stretch;
    // A flip gives the area a negative extent, which mirrors it about the middle of the content.
    quad.setArea({content / 2.0f + trimOffset * stretch - extent / 2.0f, Size(extent)});
    setTextureCorners(quad, *texture, textureRect, rectRotated);
}

void Sprite::updateColor() {
    const Color4B tint(getDisplayedColor(), getDisplayedOpacity());
    // Where the texture's colours are already multiplied by alpha, the tint must be as well, or
    // fading would not dim them.
    quad.setColor(texture && texture->hasPremultipliedAlpha() ? tint.premultiplied() : tint);
}

void Sprite::draw(Renderer& renderer, const Mat4& transform) {
    if (texture)
        renderer.drawQuad({texture, blend, getProgramState()}, quad, transform);
}

} // namespace tessel
