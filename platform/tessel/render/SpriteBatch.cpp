/*
 * Transforms quads and meshes into world space, gathers them in client memory and draws each run
 * of equal material with one glDrawElements. Both add methods call makeRoom before they write; it
 * keeps the open run, or flushes it and opens another. Opening a run binds the texture, picks the
 * program and uploads the projection, which leaves blending and vertex pointers to flush.
 * Projection and alpha threshold are read only when a run opens, so their setters flush first.
 */
#include "tessel/render/SpriteBatch.h"

#include "tessel/render/Image.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

namespace tessel {
namespace {

// Corners are numbered top left 0, bottom left 1, top right 2, bottom right 3. The triangles share
// the edge from 1 to 2 and both run counter-clockwise with y up.
constexpr std::array<std::uint16_t, 6> QUAD_INDICES{0, 1, 2, 3, 2, 1};
constexpr std::size_t QUAD_VERTICES = 4;

/// GL ES wraps only textures whose sides are powers of two, and has no border. `u_wrap` holds the two `Wrap` numbers.
constexpr const char* WRAPPING_SHADER = R"(
uniform sampler2D u_texture;
uniform vec2 u_wrap;
uniform vec4 u_border;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    vec2 repeats = vec2(equal(u_wrap, vec2(0.0)));
    vec2 mirrors = vec2(equal(u_wrap, vec2(1.0)));
    vec2 borders = vec2(equal(u_wrap, vec2(3.0)));
    vec2 uv = mix(v_texCoord, fract(v_texCoord), repeats);
    uv = mix(uv, 1.0 - abs(mod(v_texCoord, 2.0) - 1.0), mirrors);
    bool onBorder = dot(borders, abs(uv - clamp(uv, 0.0, 1.0))) > 0.0;
    gl_FragColor = v_color * mix(texture2D(u_texture, uv), u_border, float(onBorder));
}
)";

// Tests the texel's alpha before the vertex colour is applied, so fading by vertex colour discards
// nothing. An alpha equal to the threshold is discarded too; at 1 nothing would be left, which is
// why builtInProgram picks this shader only below NO_THRESHOLD.
constexpr const char* ALPHA_TESTING_SHADER = R"(
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    if (texel.a <= u_threshold)
        discard;
    gl_FragColor = v_color * texel;
}
)";

ProgramState* stateOf(const char* fragmentShader) {
    return ProgramState::create(Program::create(fragmentShader));
}

bool wraps(const Texture& texture) {
    return texture.getHorizontalWrap() != Wrap::ClampToEdge || texture.getVerticalWrap() != Wrap::ClampToEdge;
}

} // namespace

// The white pixel stands in for a null texture, so that untextured materials show their plain
// vertex colours through the same shaders.
SpriteBatch::SpriteBatch()
    : vertices(MAX_VERTICES), indices(MAX_INDICES), white(Texture::create(Image(1, 1, Color4B::WHITE))),
      standard(stateOf(Program::STANDARD_FRAGMENT_SHADER)), wrapping(stateOf(WRAPPING_SHADER)),
      alphaTesting(stateOf(ALPHA_TESTING_SHADER)) {
    white->setFilter(Filter::Nearest);
}

inline void SpriteBatch::addVertex(const Vertex& vertex, const Mat4& transform) {
    const Vec3& at = vertex.position;
    // Position counts as having a w of 1, so the translation in transform[3] is added whole. The
    // resulting w is dropped without a divide, so a perspective belongs in the projection, not
    // here.
    const Vec4 placed = transform[0] * at.x + transform[1] * at.y + transform[2] * at.z + transform[3];
    vertices[vertexCount++] = {placed, vertex.color, vertex.uv};
}

void SpriteBatch::addQuads(const Material& material, std::span<const Quad> quads, const Mat4& transform) {
    for (const Quad& quad : quads) {
        // Room is made quad by quad, so a long span may spread over several draws. Vertices run
        // out first: 16384 quads fill all 65536, but take only 98304 of the 196608 indices.
        makeRoom(material, QUAD_VERTICES, QUAD_INDICES.size());
        // Indices go first, while vertexCount still names the quad's first vertex: with 8 vertices
        // gathered they are 8, 9, 10, 11, 10, 9.
        for (const std::uint16_t index : QUAD_INDICES)
            indices[indexCount++] = static_cast<std::uint16_t>(vertexCount + index);
        for (const Vertex* corner : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight})
            addVertex(*corner, transform);
    }
}

void SpriteBatch::addMesh(const Material& material, std::span<const Vertex> meshVertices,
                          std::span<const std::uint16_t> meshIndices, const Mat4& transform) {
    // Cuts off an unfinished last triangle: of 8 indices, 6 remain.
    meshIndices = meshIndices.first(meshIndices.size() / 3 * 3);
    // Emptiness is tested first because max needs at least one element. All checks precede
    // makeRoom, so a mesh that is left out neither ends the open run nor opens an empty one.
    if (meshIndices.empty() || meshVertices.size() > MAX_VERTICES || meshIndices.size() > MAX_INDICES ||
        std::ranges::max(meshIndices) >= meshVertices.size())
        return;
    makeRoom(material, meshVertices.size(), meshIndices.size());
    for (const std::uint16_t index : meshIndices)
        indices[indexCount++] = static_cast<std::uint16_t>(vertexCount + index);
    for (const Vertex& vertex : meshVertices)
        addVertex(vertex, transform);
}

// A single request must not exceed the maxima, since even a flush frees no more than that. The
// limit also keeps each sum of vertexCount and index within 16 bits.
void SpriteBatch::makeRoom(const Material& material, std::size_t moreVertices, std::size_t moreIndices) {
    if (continuesRun(material) && vertexCount + moreVertices <= MAX_VERTICES && indexCount + moreIndices <= MAX_INDICES)
        return;
    flush();
    openRun(material);
}

// With no open run the texture is null and matches nothing, so the later terms may dereference it.
// A changed revision ends the run, because only opening a new one brings the change to GL.
bool SpriteBatch::continuesRun(const Material& material) const {
    return texture == (material.texture ? material.texture : white.get()) &&
           texture->getRevision() == textureRevision && blend == material.blend &&
           programState == material.programState && (!programState || programState->getRevision() == programRevision);
}

void SpriteBatch::openRun(const Material& material) {
    texture = material.texture ? material.texture : white.get();
    textureRevision = texture->getRevision();
    programState = material.programState;
    programRevision = programState ? programState->getRevision() : 0;
    blend = material.blend;

    texture->bind();
    const ProgramState* used = programState;
    // The built-in programs step in when the material has none, when an alpha threshold is set, or
    // when its own can't be applied.
    if (!used || alphaThreshold < NO_THRESHOLD || !used->apply()) {
        used = &builtInProgram();
        used->apply();
    }
    // glUniform writes to the program in use, so this has to follow apply.
    glUniformMatrix4fv(used->getProgram()->getUniformLocation("u_projection"), 1, GL_FALSE, &projection[0].x);
}

ProgramState& SpriteBatch::builtInProgram() {
    if (alphaThreshold < NO_THRESHOLD) {
        alphaTesting->setUniformFloat("u_threshold", alphaThreshold);
        return *alphaTesting;
    }
    if (!wraps(*texture))
        return *standard;
    const Color4F& border = texture->getBorderColor();
    // The border colour is given with straight alpha, so for a premultiplied texture red 1 at
    // alpha 0.5 becomes 0.5.
    const float weight = texture->hasPremultipliedAlpha() ? border.a : 1;
    wrapping->setUniformVec4("u_border", {Vec3(border.r, border.g, border.b) * weight, border.a});
    // The shader compares against the enum's numbers 0, 1 and 3, so reordering Wrap breaks it. A
    // coordinate of 1.25 samples 0.25 when repeated and 0.75 when mirrored; ClampToEdge needs no
    // term, as GL clamps already.
    wrapping->setUniformVec2(
        "u_wrap", Vec2(static_cast<int>(texture->getHorizontalWrap()), static_cast<int>(texture->getVerticalWrap())));
    return *wrapping;
}

/// Mixing costs a software renderer dearly, and a background that covers everything needs none.
bool SpriteBatch::needsBlending() const {
    if (blend == BlendFunc::DISABLE)
        return false;
    const bool mixesByAlpha = blend == BlendFunc::ALPHA_PREMULTIPLIED || blend == BlendFunc::ALPHA_NON_PREMULTIPLIED;
    // With full alpha these two functions yield the source colour alone. A custom program or a
    // border may bring in alpha of its own, so both count as blended. The scan of the vertices
    // comes last and stops at the first translucent one.
    return !mixesByAlpha || programState || !texture->isOpaque() || wraps(*texture) ||
           std::any_of(vertices.data(), vertices.data() + vertexCount,
                       [](const Vertex& vertex) { return vertex.color.a != 255; });
}

void SpriteBatch::flush() {
    if (!texture)
        return;
    if (needsBlending()) {
        glEnable(GL_BLEND);
        glBlendFunc(static_cast<GLenum>(blend.src), static_cast<GLenum>(blend.dst));
    } else {
        glDisable(GL_BLEND);
    }
    // These are addresses in client memory, as is the index pointer below, so no GL buffer may be
    // bound here. GL has read the arrays when glDrawElements returns, and they can be refilled at
    // once.
    const Vertex& first = vertices.front();
    glVertexAttribPointer(Program::POSITION, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(Program::COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(Program::TEX_COORD, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    for (const GLuint attribute : {Program::POSITION, Program::COLOR, Program::TEX_COORD})
        glEnableVertexAttribArray(attribute);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, indices.data());
    ++drawCalls;
    vertexCount = indexCount = 0;
    // A null texture closes the run, so the next add sets up GL again even for the same material.
    texture = nullptr;
    programState = nullptr;
}

void SpriteBatch::setProjection(const Mat4& value) {
    flush();
    projection = value;
}

void SpriteBatch::setAlphaThreshold(float value) {
    flush();
    alphaThreshold = value;
}

} // namespace tessel
