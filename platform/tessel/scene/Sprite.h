#pragma once

#include "tessel/render/BlendFunc.h"
#include "tessel/render/Quad.h"
#include "tessel/render/Texture.h"
#include "tessel/scene/Node.h"

#include <string>

namespace tessel {

class SpriteFrame;

/// A rectangle of a texture, with its anchor in the middle. Without a texture it draws nothing.
/// Texture rectangles are in pixels from the image's top left.
class Sprite : public Node {
public:
    static Sprite* create();
    /// Each gives null when the file, texture or frame is missing.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    Sprite();
    ~Sprite() override;
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);

    /// Keeps the rectangle. A blend function that was never set follows the texture's kind of alpha.
    virtual void setTexture(Texture* value);
    /// Shows the whole image; a missing file leaves the sprite empty.
    void setTexture(const std::string& file);
    Texture* getTexture() const { return texture; }
    /// Also sets the content size. A rotated rectangle lies in the texture turned a quarter clockwise.
    void setTextureRect(const Rect& rect, bool rotated = false);
    const Rect& getTextureRect() const { return textureRect; }
    bool isTextureRectRotated() const { return rectRotated; }

    /// Null, and a name that the frame cache lacks, change nothing.
    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    /// A new frame of what the sprite shows; null without a texture.
    SpriteFrame* getSpriteFrame() const;

    /// Mirrors the picture within the content, and not the children.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX; }
    bool isFlippedY() const { return flippedY; }

    void setBlendFunc(const BlendFunc& value);
    const BlendFunc& getBlendFunc() const { return blend; }

    /// Stretches the picture to the size.
    void setContentSize(const Size& value) override;
    /// What is drawn, in the node's space.
    const Quad& getQuad() const { return quad; }
    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    void updateColor() override;

private:
    void show(const Rect& rect, bool rotated, const Vec2& offset, const Size& untrimmed);
    void updateQuad();

    Quad quad;
    Ref<Texture> texture;
    BlendFunc blend;
    Rect textureRect;
    /// From the middle of the untrimmed picture to the middle of the rectangle.
    Vec2 trimOffset{0, 0};
    Size untrimmedSize;
    bool rectRotated = false;
    bool flippedX = false;
    bool flippedY = false;
    bool blendChosen = false;
};

} // namespace tessel
