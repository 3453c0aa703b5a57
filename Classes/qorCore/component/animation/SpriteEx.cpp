/*
 * Draws a sprite only where the game camera can see it, and swaps its texture without losing a
 * custom shader.
 */
#include "qorCore/component/animation/SpriteEx.h"

#include "qorCore/component/scene/GameCameraManager.h"
#include "qorCore/component/shaders/ShaderManager.h"
#include "tessel/render/Image.h"
#include "tessel/render/TextureCache.h"

namespace cc {

void SpriteEx::draw(tessel::Renderer& renderer, const tessel::Mat4& transform) {
    if (checkVisibility(transform, getContentSize())) {
        Sprite::draw(renderer, transform);
    }
}

bool SpriteEx::checkVisibility(const tessel::Mat4& transform, const tessel::Size& size) const {
    const GameCameraManager& game = GameCameraManager::getInstance();
    const tessel::Camera* visiting = tessel::Camera::getVisitingCamera();
    // Culling applies only to the game camera's own pass. With no visiting camera, with another
    // one, or when the game camera is the default one, the sprite is drawn.
    const bool isGameCamera =
        visiting && visiting == game.getCamera() && visiting != tessel::Camera::getDefaultCamera();
    return !isGameCamera || game.isInView(transform, size);
}

void SpriteEx::setTextureWithCustomGLShader(tessel::Texture* value, const std::string& shaderName) {
    if (!value) {
        value = tessel::TextureCache::instance().addOwnImage({2, 2, tessel::Color4B::WHITE}, "/qor_2x2_white_image");
    }
    setTexture(value);
    if (shaderName.empty()) {
        setProgramState(nullptr);
    } else if (!getProgramState()) {
        setProgramState(ShaderManager::getInstance().getOrCreateWithGLProgram(shaderName, false));
    }
}

} // namespace cc
