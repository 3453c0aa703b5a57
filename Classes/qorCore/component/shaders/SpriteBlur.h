#pragma once

#include "tessel/scene/Sprite.h"

/// A whole texture drawn out of focus. The radius is in texels; the sample number is the steps from the middle to the
/// rim, so each pixel costs four times its square. Radius 0 or one sample draws the texture as it is.
class SpriteBlur : public tessel::Sprite {
public:
    /// Each gives null without a texture.
    static SpriteBlur* create(tessel::Sprite* source, float radius, float samples);
    static SpriteBlur* createWithTexture(tessel::Texture* texture, float radius, float samples);
    /// With radius 0.
    static SpriteBlur* create(const char* file);

    void setBlurRadius(float radius);
    void setBlurSampleNum(float samples);

private:
    SpriteBlur(float radius, float samples) : blurRadius(radius), sampleCount(samples) {}

    void initGLProgram();
    void applyUniforms();

    float blurRadius;
    float sampleCount;
};
