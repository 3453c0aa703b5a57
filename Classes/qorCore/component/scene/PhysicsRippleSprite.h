#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "tessel/render/Quad.h"
#include "tessel/render/Texture.h"
#include "tessel/scene/Node.h"

#include <cstdint>
#include <map>
#include <vector>

namespace cc {

struct PhysicsRippleSpriteConfig {
    int quadsAcross = 60;
    int quadsDown = 60;
    float radiusFactor = 1;
    float updateInterval = 1.0f / 30;
};

/// A picture seen through water: waves run over a grid of heights, and their slopes bend the texture coordinates.
class PhysicsRippleSprite : public CreateSimpleT<PhysicsRippleSprite, tessel::Node> {
public:
    explicit PhysicsRippleSprite(tessel::Texture* texture, const PhysicsRippleSpriteConfig& config = {})
        : texture(texture), config(config) {}
    /// False without a texture, or for a grid without quads or with too many.
    bool init() override;

    /// Presses a dent into the water at a point of the node. The strength is its radius in cells.
    void addRipple(tessel::Vec2 point, float strength);
    /// Calms the water.
    void reset();
    /// The water's height in a cell, counted from the top left; 0 outside the grid.
    float getHeightAt(int column, int row) const;

    void update(float seconds) override;
    void draw(tessel::Renderer& renderer, const tessel::Mat4& transform) override;

private:
    bool hasCell(int column, int row) const;
    /// The buffers have a rim of one cell, which stays 0.
    int cellIndex(int column, int row) const { return (row + 1) * (config.quadsAcross + 2) + column + 1; }
    const std::vector<float>& findDent(int radius);
    void spreadWaves();
    void bendTexture();

    tessel::Ref<tessel::Texture> texture;
    PhysicsRippleSpriteConfig config;
    std::vector<float> heights;
    std::vector<float> earlierHeights;
    std::map<int, std::vector<float>> dents; ///< By radius.
    std::vector<tessel::Vertex> vertices;
    std::vector<std::uint16_t> indices;
    float waited = 0;
};

} // namespace cc
