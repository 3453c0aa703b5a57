#pragma once

#include "tessel/base/Ref.h"
#include "tessel/render/ProgramState.h"
#include "tessel/render/Renderer.h"
#include "tessel/render/Texture.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tessel {

/// Gathers world-space triangles for as long as their material stays the same, and draws them in one call. Its buffers
/// are made once. GL gets a material when its run opens, so later changes to it don't reach what was gathered.
class SpriteBatch {
public:
    /// What 16-bit indices can address.
    static constexpr std::size_t MAX_VERTICES = 65536;
    /// An alpha threshold that lets every pixel through.
    static constexpr float NO_THRESHOLD = 1;

    SpriteBatch();

    void addQuads(const Material& material, std::span<const Quad> quads, const Mat4& transform);
    /// A mesh that is too large, or has an index out of range, is left out.
    void addMesh(const Material& material, std::span<const Vertex> meshVertices,
                 std::span<const std::uint16_t> meshIndices, const Mat4& transform);
    /// Draws what was gathered. To be called before any change of GL's state.
    void flush();

    void setProjection(const Mat4& value);
    /// Pixels of no greater alpha are left out.
    void setAlphaThreshold(float value);

    int getDrawCallCount() const { return drawCalls; }
    void resetDrawCallCount() { drawCalls = 0; }

private:
    static constexpr std::size_t MAX_INDICES = MAX_VERTICES * 3;

    void makeRoom(const Material& material, std::size_t moreVertices, std::size_t moreIndices);
    bool continuesRun(const Material& material) const;
    void openRun(const Material& material);
    ProgramState& builtInProgram();
    void addVertex(const Vertex& vertex, const Mat4& transform);
    bool needsBlending() const;

    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;

    /// The open run; there is none while the texture is null.
    Ref<Texture> texture;
    Ref<ProgramState> programState;
    BlendFunc blend;
    unsigned textureRevision = 0;
    unsigned programRevision = 0;

    Mat4 projection{1.0f};
    float alphaThreshold = NO_THRESHOLD;
    int drawCalls = 0;

    Ref<Texture> white;
    Ref<ProgramState> standard;
    Ref<ProgramState> wrapping;
    Ref<ProgramState> alphaTesting;
};

} // namespace tessel
