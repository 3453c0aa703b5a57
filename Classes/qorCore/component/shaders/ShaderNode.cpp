/*
 * Builds sprites that carry a shader and a function to set it up. The file and texture factories
 * narrow down to the one taking a rectangle; it initialises the sprite, then `initGLProgram`
 * fetches a program state and runs the function through `update`.
 */
#include "qorCore/component/shaders/ShaderNode.h"

#include "qorCore/component/shaders/ShaderManager.h"
#include "tessel/render/TextureCache.h"

ShaderNode* ShaderNode::create(const char* file, std::string fragmentFile, SetUp setUp) {
    return create(tessel::TextureCache::instance().addImage(file), std::move(fragmentFile), std::move(setUp));
}

ShaderNode* ShaderNode::create(tessel::Texture* texture, std::string fragmentFile, SetUp setUp) {
    // A missing texture gets an empty rectangle here and is left for `initWithTexture` to refuse.
    const tessel::Rect whole{{0, 0}, texture ? texture->getContentSize() : tessel::Size{}};
    return create(texture, whole, std::move(fragmentFile), std::move(setUp));
}

ShaderNode* ShaderNode::create(tessel::Texture* texture, const tessel::Rect& rect, std::string fragmentFile,
                               SetUp setUp) {
    auto* node = tessel::autoreleased(new ShaderNode(std::move(fragmentFile), std::move(setUp)));
    if (!node->initWithTexture(texture, rect)) {
        // The node is already autoreleased, so it needs no deleting here.
        return nullptr;
    }
    node->initGLProgram();
    return node;
}

ShaderNode* ShaderNode::create(std::string fragmentFile, SetUp setUp) {
    auto* node = tessel::autoreleased(new ShaderNode(std::move(fragmentFile), std::move(setUp)));
    node->initGLProgram();
    return node;
}

void ShaderNode::initGLProgram() {
    ShaderManager::getInstance().initGLProgram(this, fragmentFile);
    // A new state starts without the uniforms of the old one, so the function has to run before
    // the sprite is next drawn.
    update(0);
}

void ShaderNode::setTexture(tessel::Texture* value) {
    if (value) {
        Sprite::setTexture(value);
    }
}

void ShaderNode::update(float) {
    // The function may count on a shader to set up.
    if (setUp && getProgramState()) {
        setUp(this);
    }
}
