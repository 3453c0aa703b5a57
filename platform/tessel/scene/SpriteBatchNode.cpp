/*
 * Keeps the sprites directly under the node on one blend function, handing it over when it is set
 * and just before a child is added. It replaces whatever a sprite had, and until one is set the
 * texture's default is used.
 */
#include "tessel/scene/SpriteBatchNode.h"

#include "tessel/render/TextureCache.h"
#include "tessel/scene/Sprite.h"

namespace tessel {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file) {
    return createWithTexture(TextureCache::instance().addImage(file));
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture) {
    return texture ? autoreleased(new SpriteBatchNode(texture)) : nullptr;
}

void SpriteBatchNode::setBlendFunc(const BlendFunc& value) {
    blend = value;
    for (Node* child : getChildren())
        shareBlendWith(child);
}

void SpriteBatchNode::addChild(Node* child, int childZOrder, int childTag) {
    shareBlendWith(child);
    Node::addChild(child, childZOrder, childTag);
}

void SpriteBatchNode::shareBlendWith(Node* child) const {
    if (auto* sprite = dynamic_cast<Sprite*>(child))
        sprite->setBlendFunc(getBlendFunc());
}

} // namespace tessel
