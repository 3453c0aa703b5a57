#pragma once

#include "tessel/render/Image.h"
#include "tessel/render/Texture.h"
#include "tessel/scene/Node.h"

#include <functional>
#include <memory>
#include <string>

namespace tessel {

class Framebuffer;
class Sprite;

/// A texture to draw into: `begin`, `visitNow` on some nodes, `end`. It takes in the world from (0, 0) to its size, a
/// pixel to a unit. The texture changes only at `end`, so what is drawn may use the texture itself.
/// The texture's rows run bottom to top. The node shows it the right way up, centred on its position.
/// Where there is no GL, the nodes are visited and the texture stays clear.
class RenderTexture : public Node {
public:
    using SaveCallback = std::function<void(RenderTexture*, const std::string& path)>;

    /// Null for a size that no texture can have.
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888);
    ~RenderTexture() override;

    /// Goes on from what was drawn before.
    void begin();
    void beginWithClear(const Color4F& clearColor);
    void end();

    Texture* getTexture() const { return texture; }
    /// The child that shows the texture, flipped upright.
    Sprite* getSprite() const;
    /// The right way up.
    Image toImage() const;
    /// Writes a PNG with alpha into the writable folder, and then calls back with its path. False when that failed.
    bool saveToFile(const std::string& fileName, const SaveCallback& callback = {});

private:
    RenderTexture(Texture* texture, PixelFormat format);

    Ref<Texture> texture;
    Ref<Sprite> sprite;
    std::unique_ptr<Framebuffer> framebuffer;
    bool begun = false;
};

} // namespace tessel
