/*
 * Draws one ground layer from textured quads that are collected again only when the visible tile
 * range changes. The constructor gives the node a shader program registered by name, updateColor
 * passes the tint to it as uniforms, and draw finds the visible range and hands over the stored
 * quads.
 */
#include "qorCore/component/map/MapGroundLayerCheckDirty.h"

#include "qorCore/component/shaders/ShaderManager.h"

#include <utility>

namespace cc {
namespace {

constexpr const char* SHADER_NAME = "/map_ground_layer";

// The textures are premultiplied, so the opacity scales all four channels.
constexpr const char* SHADER = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float opacity;
uniform vec3 color;

void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord) * vec4(color, 1.0) * opacity;
}
)";

} // namespace

MapGroundLayerCheckDirty::MapGroundLayerCheckDirty(const MapData& map, const MulitLayerData& layer)
    : tiles(map, layer) {
    setContentSize(tiles.getPixelSize());
    ShaderManager& shaders = ShaderManager::getInstance();
    shaders.addShaderSource(SHADER_NAME, SHADER);
    setProgramState(shaders.getOrCreateWithGLProgram(SHADER_NAME, false));
    // The program state has to be set before this call, because updateColor does nothing without
    // one.
    MapGroundLayerCheckDirty::updateColor();
}

void MapGroundLayerCheckDirty::updateColor() {
    if (tessel::ProgramState* state = getProgramState()) {
        const tessel::Color4F tint = tessel::Color4B(getDisplayedColor(), getDisplayedOpacity());
        state->setUniformVec3("color", {tint.r, tint.g, tint.b});
        state->setUniformFloat("opacity", tint.a);
    }
}

void MapGroundLayerCheckDirty::draw(tessel::Renderer& renderer, const tessel::Mat4& transform) {
    const GroundTiles::Range visible = tiles.findVisibleRange(transform);
    // The exchange stores the new range and yields the old one, so a view that stays on the same
    // tiles costs one comparison.
    if (std::exchange(shown, visible) != visible) {
        tiles.collect(visible, tessel::Color4B::WHITE, quads);
    }
    tiles.draw(renderer, transform, quads, getProgramState());
}

} // namespace cc
