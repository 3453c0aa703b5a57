#pragma once

#include "tessel/scene/Sprite.h"

#include <functional>
#include <string>

/// A sprite drawn with a fragment shader of the data pack. Its set-up function, which usually sets uniforms, runs
/// once when it is made and again on every update that it is scheduled for.
class ShaderNode : public tessel::Sprite {
public:
    using SetUp = std::function<void(tessel::Sprite*)>;

    /// Each gives null when its image or texture is missing. Without its shader file the sprite is drawn plainly.
    static ShaderNode* create(const char* file, std::string fragmentFile, SetUp setUp);
    static ShaderNode* create(tessel::Texture* texture, std::string fragmentFile, SetUp setUp);
    static ShaderNode* create(tessel::Texture* texture, const tessel::Rect& rect, std::string fragmentFile,
                              SetUp setUp);
    /// Without a texture yet.
    static ShaderNode* create(std::string fragmentFile, SetUp setUp);

    /// These two take effect with the next `initGLProgram`.
    void setFshFileName(std::string file) { fragmentFile = std::move(file); }
    void setGLFunc(SetUp function) { setUp = std::move(function); }
    void initGLProgram();

    using Sprite::setTexture;
    /// Null is ignored.
    void setTexture(tessel::Texture* value) override;
    void update(float seconds) override;

private:
    ShaderNode(std::string fragmentFile, SetUp setUp)
        : fragmentFile(std::move(fragmentFile)), setUp(std::move(setUp)) {}

    std::string fragmentFile;
    SetUp setUp;
};
