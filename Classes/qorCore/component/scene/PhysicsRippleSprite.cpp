/*
 * Simulates waves on a grid and shows them by shifting the texture coordinates of a flat mesh. A
 * ripple adds a dent to the current heights; update steps the waves once the interval has passed
 * and rebuilds the vertices that draw hands to the renderer. Two height buffers of equal size
 * trade places with each step. Init must succeed first, as it sizes the buffers and the mesh.
 */
#include "qorCore/component/scene/PhysicsRippleSprite.h"

#include "tessel/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cc {
namespace {

/// So that 16-bit indices reach every corner.
constexpr int MAX_QUADS_PER_SIDE = 255;
constexpr float DENT_DEPTH = -256;
constexpr float DAMPING = 1.0f / 32;
constexpr float SHIFT_PER_HEIGHT = 1.0f / 4096;
constexpr float MAX_SHIFT = 0.5f;

} // namespace

bool PhysicsRippleSprite::init() {
    const int across = config.quadsAcross;
    const int down = config.quadsDown;
    if (!texture || std::min(across, down) < 1 || std::max(across, down) > MAX_QUADS_PER_SIDE) {
        return false;
    }
    setContentSize(texture->getContentSize());
    vertices.resize((across + 1) * (down + 1));
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            const int above = row * (across + 1) + column;
            const int below = above + across + 1;
            // Two triangles that share an edge: with 60 quads across, the first quad gives 0, 61,
            // 1 and 1, 61, 62.
            for (int corner : {above, below, above + 1, above + 1, below, below + 1}) {
                indices.push_back(static_cast<std::uint16_t>(corner));
            }
        }
    }
    reset();
    scheduleUpdate();
    return true;
}

void PhysicsRippleSprite::reset() {
    heights.assign((config.quadsAcross + 2) * (config.quadsDown + 2), 0);
    // The next step also reads the earlier heights, so old waves would return if only one buffer
    // were cleared.
    earlierHeights = heights;
    bendTexture();
}

bool PhysicsRippleSprite::hasCell(int column, int row) const {
    return column >= 0 && column < config.quadsAcross && row >= 0 && row < config.quadsDown;
}

float PhysicsRippleSprite::getHeightAt(int column, int row) const {
    return hasCell(column, row) ? heights[cellIndex(column, row)] : 0;
}

const std::vector<float>& PhysicsRippleSprite::findDent(int radius) {
    std::vector<float>& dent = dents[radius];
    if (!dent.empty()) {
        return dent;
    }
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            const float share = glm::length(tessel::Vec2(x, y)) / static_cast<float>(radius);
            // A cosine bell: -512 in the middle, -256 halfway out and 0 at the rim. The corners of
            // the square beyond the radius stay 0.
            dent.push_back(share <= 1 ? DENT_DEPTH * (std::cos(std::numbers::pi_v<float> * share) + 1) : 0);
        }
    }
    return dent;
}

void PhysicsRippleSprite::addRipple(tessel::Vec2 point, float strength) {
    const float wanted = std::min<float>(config.radiusFactor * strength, MAX_QUADS_PER_SIDE);
    // At least 1, as findDent divides by the radius; a NaN fails the comparison and also gives 1.
    const int radius = wanted > 1 ? static_cast<int>(wanted) : 1;
    const tessel::Vec2 share = point / getContentSize().toVec2();
    const glm::ivec2 middle =
        glm::floor(tessel::Vec2(share.x, 1 - share.y) * tessel::Vec2(config.quadsAcross, config.quadsDown));
    auto depth = findDent(radius).begin();
    for (int row = middle.y - radius; row <= middle.y + radius; ++row) {
        // The depth moves on for cells outside the grid too, or a dent cut by the edge would be
        // skewed.
        for (int column = middle.x - radius; column <= middle.x + radius; ++column, ++depth) {
            if (hasCell(column, row)) {
                heights[cellIndex(column, row)] += *depth;
            }
        }
    }
}

void PhysicsRippleSprite::update(float seconds) {
    waited += seconds;
    if (waited >= config.updateInterval) {
        // At most one step per call; the rest of a long frame carries over to later calls.
        waited -= config.updateInterval;
        spreadWaves();
        bendTexture();
    }
}

void PhysicsRippleSprite::spreadWaves() {
    for (int row = 0; row < config.quadsDown; ++row) {
        for (int column = 0; column < config.quadsAcross; ++column) {
            const float around = getHeightAt(column - 1, row) + getHeightAt(column + 1, row) +
                                 getHeightAt(column, row - 1) + getHeightAt(column, row + 1);
            float& next = earlierHeights[cellIndex(column, row)];
            // Half the sum of the neighbours minus the cell's own height one step before. A lone
            // -512 in calm water becomes 0, and its four neighbours become -256, damped to -248.
            // Writing goes to the other buffer, so the order of the cells does not matter.
            next = around / 2 - next;
            next -= next * DAMPING;
        }
    }
    heights.swap(earlierHeights);
}

void PhysicsRippleSprite::bendTexture() {
    auto vertex = vertices.begin();
    for (int row = 0; row <= config.quadsDown; ++row) {
        for (int column = 0; column <= config.quadsAcross; ++column, ++vertex) {
            const tessel::Vec2 flat = tessel::Vec2(column, row) / tessel::Vec2(config.quadsAcross, config.quadsDown);
            const tessel::Vec2 slope{getHeightAt(column - 1, row) - getHeightAt(column + 1, row),
                                     getHeightAt(column, row - 1) - getHeightAt(column, row + 1)};
            vertex->position = {tessel::Vec2(flat.x, 1 - flat.y) * getContentSize().toVec2(), 0};
            // A height difference of 512 shifts the picture by 0.125 of its size.
            vertex->uv = flat + glm::clamp(slope * SHIFT_PER_HEIGHT, -MAX_SHIFT, MAX_SHIFT);
        }
    }
}

void PhysicsRippleSprite::draw(tessel::Renderer& renderer, const tessel::Mat4& transform) {
    renderer.drawTriangles({texture, texture->getDefaultBlendFunc(), getProgramState()}, vertices, indices, transform);
}

} // namespace cc
