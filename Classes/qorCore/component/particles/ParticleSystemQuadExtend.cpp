/*
 * Turns the particles that the base class moves into textured quads. applyTexture resolves the
 * record's picture, and for an animated one an area for each of its entries, into the texture,
 * area and cellAreas that drawing reads. After each move postStep advances every particle's
 * picture counters, so it relies on cellAreas matching the current dynamicTexture entry by entry.
 * draw then has updateParticleQuads combine position, size, rotation, colour and picture into a
 * buffer that all emitters share, and hands it to the renderer at once.
 */
#include "qorCore/component/particles/ParticleSystemQuadExtend.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "qorCore/component/tools/Tools.h"
#include "tessel/render/Renderer.h"
#include "tessel/render/SpriteFrame.h"
#include "tessel/render/TextureCache.h"

#include <cmath>

namespace {

using Slot = ParticleDataExtend;
using PlayMode = cc::ParticleDynamicTextrueData::PlayMode;

// An empty name gives null without asking the cache. Passed on to setTexture, that null clears the
// picture, and draw skips an emitter without a texture.
tessel::Texture* loadTexture(const std::string& file) {
    return file.empty() ? nullptr : tessel::TextureCache::instance().addImage(file);
}

// Cells are counted along the rows from the first. In a grid of 4 columns and 2 rows, cell 5 lies
// in column 1 of row 1, so its area starts at (0.25, 0.5) and measures 0.25 by 0.5. A cell outside
// the grid, or a grid without columns, has no area; the column test comes first because it guards
// the division.
std::optional<tessel::Rect> gridCell(const cc::ParticleClipTextureData& clip, int cell) {
    if (clip.columns <= 0 || cell < 0 || cell / clip.columns >= clip.rows)
        return std::nullopt;
    const tessel::Vec2 grid{clip.columns, clip.rows};
    return tessel::Rect{tessel::Vec2{cell % clip.columns, cell / clip.columns} / grid, tessel::Size{1.0f / grid}};
}

// Positive degrees turn the quad clockwise with y pointing up, hence the minus sign. At 90 degrees
// `along` is (0, -1) and the up direction is (1, 0), so a 4 by 2 quad has its top left corner at
// the center plus (1, 2). Unturned particles skip the sine and cosine.
void placeQuad(tessel::Quad& quad, tessel::Vec2 center, tessel::Vec2 size, float degrees) {
    const float angle = -tessel::toRadians(degrees);
    const tessel::Vec2 along = degrees == 0 ? tessel::Vec2{1, 0} : tessel::Vec2{std::cos(angle), std::sin(angle)};
    const tessel::Vec2 right = along * (size.x / 2);
    const tessel::Vec2 up = tessel::Vec2{-along.y, along.x} * (size.y / 2);
    quad.topLeft.position = {center - right + up, 0};
    quad.bottomLeft.position = {center - right - up, 0};
    quad.topRight.position = {center + right + up, 0};
    quad.bottomRight.position = {center + right - up, 0};
}

} // namespace

ParticleSystemQuadExtend* ParticleSystemQuadExtend::createWithTotalParticles(int count) {
    auto* emitter = tessel::autoreleased(new ParticleSystemQuadExtend);
    emitter->setTotalParticles(count);
    return emitter;
}

ParticleSystemQuadExtend* ParticleSystemQuadExtend::create(const std::string& file) {
    ParticleSystemQuadExtend* emitter = create();
    // A rejected emitter needs no delete here, since createWithTotalParticles has already made it
    // autoreleased.
    return emitter->initWithFile(file) ? emitter : nullptr;
}

ParticleSystemQuadExtend* ParticleSystemQuadExtend::create(const tessel::ValueMap& dictionary) {
    ParticleSystemQuadExtend* emitter = create();
    return emitter->initWithDictionary(dictionary) ? emitter : nullptr;
}

void ParticleSystemQuadExtend::setTexture(tessel::Texture* value) {
    texture = value;
    area = {0, 0, 1, 1};
    updateOpacityRule();
}

void ParticleSystemQuadExtend::setTextureWithRect(tessel::Texture* value, const tessel::Rect& rect) {
    // setTexture resets the area to the whole texture, so the part must be set after it. Without a
    // texture the area stays whole.
    setTexture(value);
    if (texture)
        area = texture->toTextureArea(rect);
}

void ParticleSystemQuadExtend::setDisplayFrame(tessel::SpriteFrame* frame) {
    if (frame)
        setTextureWithRect(frame->getTexture(), frame->getRect());
}

void ParticleSystemQuadExtend::setBlendFunc(const tessel::BlendFunc& value) {
    ParticleSystemExtend::setBlendFunc(value);
    updateOpacityRule();
}

// Depends on both the texture and the blend function, so the setters of both call it, and each
// such call overwrites what setOpacityModifyRGB chose.
void ParticleSystemQuadExtend::updateOpacityRule() {
    opacityModifiesColor =
        texture && texture->hasPremultipliedAlpha() && getBlendFunc() == tessel::BlendFunc::ALPHA_PREMULTIPLIED;
}

void ParticleSystemQuadExtend::applyTexture() {
    const auto& manager = cc::ExtendParticleDataManager::getInstance();
    const auto* animated = manager.getParticleDynamicTextrueData(getRecord().dynamicTextureName);
    const auto* clip = animated ? manager.getParticleClipTextureData(animated->clipName) : nullptr;
    // Without its clip an animation counts as having no entries, so cellAreas stays empty and
    // postStep leaves the particles' cells alone.
    const auto& entries = cc::orEmpty(clip ? animated : nullptr).frames;
    cellAreas.clear();
    if (getRecord().packedName.empty()) {
        setTexture(loadTexture(clip ? clip->imageFile : getRecord().textureFile));
        // An entry outside the grid still gets an empty item, because postStep uses one index for
        // both the entries and cellAreas.
        for (const auto& entry : entries)
            cellAreas.push_back(gridCell(*clip, entry.frame));
        return;
    }

    const auto* atlas = manager.getPackedData(getRecord().packedName);
    tessel::Texture* image = atlas ? loadTexture(atlas->imageFile) : nullptr;
    // When the atlas or its image cannot be had, the previous texture stays in place, while the
    // cell areas are already cleared.
    if (!image)
        return;
    // The atlas keeps a list of rectangles under each picture name. An animation's entries pick
    // from that list by frame number, and a still picture takes the first.
    const auto& rects = cc::orEmpty(cc::findIn(atlas->frames, clip ? clip->imageFile : getRecord().textureFile));
    if (animated)
        setTexture(image);
    else if (!rects.empty())
        setTextureWithRect(image, rects[0]);
    for (const auto& entry : entries) {
        const tessel::Rect* rect = cc::findAt(rects, entry.frame);
        cellAreas.push_back(rect ? std::optional{image->toTextureArea(*rect)} : std::nullopt);
    }
}

void ParticleSystemQuadExtend::postStep() {
    if (cellAreas.empty())
        return;
    const auto& entries = dynamicTexture->frames;
    const int mode = dynamicTexture->playMode;
    // An entry with holdFrames 2 is shown for two steps: the first lowers hold to 1, the second to
    // 0 and moves the cursor on, with hold refilled from the next entry.
    for (Slot::Cell& cell : std::span{particles.cells}.first(getParticleCount())) {
        // A full hold means that the cursor has just arrived at this entry. If the entry has no
        // area, the particle keeps showing the earlier one for as long as this one lasts.
        if (cell.hold == entries[cell.cursor].holdFrames && cellAreas[cell.cursor])
            cell.shown = cell.cursor;
        // A hold of 0 or less stays on its entry for good. In a mode other than Loop or Once the
        // cursor does not move at all.
        if ((mode != PlayMode::Loop && mode != PlayMode::Once) || cell.hold <= 0 || --cell.hold > 0)
            continue;
        const bool atLast = cell.cursor + 1 == std::ssize(entries);
        // Hold has reached 0 here, so the test above stops this particle in later steps and its
        // last picture remains.
        if (atLast && mode == PlayMode::Once)
            continue;
        cell.cursor = atLast ? 0 : cell.cursor + 1;
        cell.hold = entries[cell.cursor].holdFrames;
    }
}

tessel::Color4B ParticleSystemQuadExtend::colorOf(int slot) const {
    const auto channel = [&](int index) { return particles[Slot::Color + index][slot]; };
    // Clamped before the tint is applied, so that a channel outside 0 to 1 cannot distort the
    // products or the bytes.
    tessel::Vec4 color = glm::clamp(tessel::Vec4{channel(0), channel(1), channel(2), channel(3)}, 0.0f, 1.0f);
    const tessel::Color3B& tint = getDisplayedColor();
    // With the flag on, red 0.8 at alpha 0.5 becomes 0.4 and alpha stays 0.5; the node's displayed
    // opacity is not applied either. With it off, a full red under a tint of 51 becomes 0.2.
    color *= opacityModifiesColor ? tessel::Vec4{tessel::Vec3{color.a}, 1}
                                  : tessel::Vec4{tint.r, tint.g, tint.b, getDisplayedOpacity()} / 255.0f;
    return tessel::Color4F{color.r, color.g, color.b, color.a}.toBytes();
}

// Only radius mode can face the direction of travel, taken from the particle's present and
// previous positions. In gravity mode the stored rotation is used whatever the switch says.
float ParticleSystemQuadExtend::rotationOf(int slot) const {
    if (hasGravityMode() || !getRotationIsDir())
        return particles[Slot::Rotation][slot];
    return cc::Tools::getPointsDegree({particles[Slot::X][slot], particles[Slot::Y][slot]},
                                      {particles[Slot::PreviousX][slot], particles[Slot::PreviousY][slot]}) +
           90;
}

// The time lines give percentages of the size drawn at birth, read at the particle's own age. A
// width of 40 at 50 percent gives 20 by 20, or only a width of 20 when the record scales the axes
// separately.
tessel::Vec2 ParticleSystemQuadExtend::sizeOf(int slot) {
    const float width = particles[Slot::Width][slot];
    if (!getRecord().separateSizeXY)
        return tessel::Vec2{width * atParticleClock(Data::SizePercent, slot) / 100};
    return {width * atParticleClock(Data::WidthPercent, slot) / 100,
            particles[Slot::Height][slot] * atParticleClock(Data::HeightPercent, slot) / 100};
}

std::span<const tessel::Quad> ParticleSystemQuadExtend::updateParticleQuads() {
    // The renderer copies what it is given at once, so all emitters can share one buffer.
    static std::vector<tessel::Quad> quads;
    const auto count = static_cast<std::size_t>(getParticleCount());
    // The buffer grows to the largest count asked for and does not shrink, so the result is cut to
    // this emitter's count.
    quads.resize(std::max(quads.size(), count));

    const tessel::Vec2 origin = getOrigin();
    // Only the turning and scaling part of the transform is kept: it is applied to a difference of
    // two points, where a translation would be wrong.
    const glm::mat2 intoNode{getRecord().positionType == Data::Free ? getWorldToNodeTransform() : tessel::Mat4{1}};
    for (int i = 0; i < getParticleCount(); ++i) {
        // Particle positions are relative to where the emitter was at their birth. If the origin
        // was at x 100 then and is at 130 now, this is -30, and a particle at 5 is drawn at -25
        // and so stays where it was.
        const tessel::Vec2 leftBehind = tessel::Vec2{particles[Slot::StartX][i], particles[Slot::StartY][i]} - origin;
        const tessel::Vec2 center = tessel::Vec2{particles[Slot::X][i], particles[Slot::Y][i]} + intoNode * leftBehind;
        placeQuad(quads[i], center, sizeOf(i), rotationOf(i));
        quads[i].setColor(colorOf(i));
        // postStep points `shown` only at entries that have an area, which the second dereference
        // below relies on. With no cell areas the particle gets the emitter's one picture.
        const auto* cell = cc::findAt(cellAreas, particles.cells[i].shown);
        quads[i].setTextureArea(cell ? **cell : area);
    }
    return {quads.data(), count};
}

std::string ParticleSystemQuadExtend::getDescription() const {
    return cc::Tools::string_format("<ParticleSystemQuadExtend | Tag = %d, Total Particles = %d>", getTag(),
                                    getTotalParticles());
}

void ParticleSystemQuadExtend::visit(tessel::Renderer& renderer, const tessel::Mat4& parentTransform) {
    if (isVisible())
        visitContent(renderer, transformWithin(parentTransform), true);
}

void ParticleSystemQuadExtend::draw(tessel::Renderer& renderer, const tessel::Mat4& transform) {
    // The quads are in the node's space, so the transform goes along with them. They are built
    // only once there is something to draw.
    if (getParticleCount() > 0 && texture && renderer.isDrawing())
        renderer.drawQuads({texture, getBlendFunc(), getProgramState()}, updateParticleQuads(), transform);
}
