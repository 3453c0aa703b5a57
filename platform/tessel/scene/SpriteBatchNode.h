#pragma once

#include "tessel/render/BlendFunc.h"
#include "tessel/render/Texture.h"
#include "tessel/scene/Node.h"

#include <optional>
#include <string>

namespace tessel {

/// A parent for sprites of one texture. Standing together in the draw order, they merge into one draw call.
class SpriteBatchNode : public Node {
public:
    /// Null when the file or texture is missing.
    static SpriteBatchNode* create(const std::string& file);
    static SpriteBatchNode* createWithTexture(Texture* texture);

    Texture* getTexture() const { return texture; }
    /// Given to every sprite child, present and future.
    void setBlendFunc(const BlendFunc& value);
    BlendFunc getBlendFunc() const { return blend.value_or(texture->getDefaultBlendFunc()); }

    using Node::addChild;
    void addChild(Node* child, int childZOrder, int childTag) override;

private:
    explicit SpriteBatchNode(Texture* texture) : texture(texture) {}
    void shareBlendWith(Node* child) const;

    Ref<Texture> texture;
    std::optional<BlendFunc> blend;
};

} // namespace tessel
