/*
 * Draws a texture blurred by a shader whose source is built in. The factories all end in
 * `createWithTexture`, which makes the sprite and calls `initGLProgram` to register the source,
 * get a state and write the uniforms. Radius and sample number are also kept in the sprite, so
 * they can be written again whenever the state is replaced.
 */
#include "qorCore/component/shaders/SpriteBlur.h"

#include "qorCore/component/shaders/ShaderManager.h"
#include "tessel/events/EventDispatcher.h"
#include "tessel/render/TextureCache.h"

namespace {

/// The name under which the shader manager keeps the source; no file can have it.
constexpr const char* BLUR_SHADER_NAME = "/sprite_blur";

// GLSL ES 1.00 wants loops with constant bounds, which caps the sample number at 32.
constexpr const char* BLUR_SHADER = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;
const int MAX_STEPS = 64;

vec4 blurred() {
    float stride = blurRadius / sampleNum;
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int column = 0; column < MAX_STEPS; ++column) {
        float x = float(column) * stride - blurRadius;
        if (x >= blurRadius) break;
        for (int row = 0; row < MAX_STEPS; ++row) {
            float y = float(row) * stride - blurRadius;
            if (y >= blurRadius) break;
            float weight = (blurRadius - abs(x)) * (blurRadius - abs(y));
            sum += texture2D(u_texture, v_texCoord + vec2(x, y) / resolution) * weight;
            total += weight;
        }
    }
    return sum / total;
}

void main() {
    gl_FragColor = v_color * (blurRadius > 0.0 && sampleNum > 1.0 ? blurred() : texture2D(u_texture, v_texCoord));
}
)";

} // namespace

SpriteBlur* SpriteBlur::create(tessel::Sprite* source, float radius, float samples) {
    return createWithTexture(source ? source->getTexture() : nullptr, radius, samples);
}

// Starts with radius and sample number 0, for which the shader draws the plain texture. The blur
// appears once the radius is above 0 and the sample number above 1.
SpriteBlur* SpriteBlur::create(const char* file) {
    return createWithTexture(tessel::TextureCache::instance().addImage(file), 0, 0);
}

SpriteBlur* SpriteBlur::createWithTexture(tessel::Texture* texture, float radius, float samples) {
    if (!texture) {
        return nullptr;
    }
    auto* sprite = tessel::autoreleased(new SpriteBlur(radius, samples));
    sprite->initWithTexture(texture);
    sprite->initGLProgram();
    // When the renderer is recreated the sprite needs a new state and its uniforms again. The
    // lambda holds a bare pointer, so it does not keep the sprite alive; the listener is
    // registered with that same sprite.
    auto* listener = tessel::CustomListener::create("event_renderer_recreated",
                                                    [sprite](tessel::Event*) { sprite->initGLProgram(); });
    sprite->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, sprite);
    return sprite;
}

void SpriteBlur::initGLProgram() {
    ShaderManager& shaders = ShaderManager::getInstance();
    // Must come before the next call, or the manager would look for a file of this name.
    // Registering again for each sprite is harmless: the text is the same, so the compiled program
    // is found again.
    shaders.addShaderSource(BLUR_SHADER_NAME, BLUR_SHADER);
    shaders.initGLProgram(this, BLUR_SHADER_NAME);
    applyUniforms();
}

// Has to follow every change of state, radius or sample number. The shader works in pixels and
// divides by "resolution" to get texture coordinates, hence the texture's size; without a texture
// there is none to give.
void SpriteBlur::applyUniforms() {
    tessel::ProgramState* state = getProgramState();
    if (state && getTexture()) {
        state->setUniformVec2("resolution", getTexture()->getContentSize().toVec2());
        state->setUniformFloat("blurRadius", blurRadius);
        state->setUniformFloat("sampleNum", sampleCount);
    }
}

void SpriteBlur::setBlurRadius(float radius) {
    blurRadius = radius;
    applyUniforms();
}

// The number counts steps from the centre to the edge, so the cost grows with its square: 5
// samples at radius 10 give a stride of 2 and 10 steps an axis, which is 100 texture reads a
// pixel.
void SpriteBlur::setBlurSampleNum(float samples) {
    sampleCount = samples;
    applyUniforms();
}
