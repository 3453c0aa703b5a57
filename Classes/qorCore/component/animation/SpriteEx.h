#pragma once

#include "qorCore/component/base/CreateT.h"
#include "tessel/scene/Sprite.h"

namespace cc {

/// The sprite that shows one element of a clip frame. It is not drawn outside the game camera's view.
class SpriteEx : public CreateT<SpriteEx, tessel::Sprite> {
public:
    void draw(tessel::Renderer& renderer, const tessel::Mat4& transform) override;

    /// False only while the game camera is visiting and cannot see content of that size.
    bool checkVisibility(const tessel::Mat4& transform, const tessel::Size& size) const;

    /// Changes the texture and keeps a custom shader; the empty name is the standard one. Null is plain white.
    void setTextureWithCustomGLShader(tessel::Texture* value, const std::string& shaderName);
};

} // namespace cc
