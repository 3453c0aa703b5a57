/*
 * Plays a skeleton as a node of the scene and draws it as textured triangles. Each update advances
 * the animation state by scaled time, and the state poses the skeleton; draw then reads that pose
 * without advancing it. Draw visits the slots in draw order and remembers which slot is clipping,
 * so that each region is cut to the clip polygon before it goes to the renderer.
 */
#include "skeleton/SkeletonNode.h"

#include "skeleton/Polygon.h"
#include "tessel/render/Renderer.h"
#include "tessel/render/Texture.h"

namespace skeleton {

namespace {

using tessel::BlendFactor;

// Every mode but Normal has a fixed function whose source factor does not apply alpha, so its
// colours must arrive premultiplied. Normal takes the function passed in.
tessel::BlendFunc blendOf(Blend mode, tessel::BlendFunc normal) {
    switch (mode) {
    case Blend::Additive: return {BlendFactor::One, BlendFactor::One};
    case Blend::Multiply: return {BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha};
    case Blend::Screen: return {BlendFactor::One, BlendFactor::OneMinusSrcColor};
    case Blend::Normal: break;
    }
    return normal;
}

// Each corner holds its position in x and y and its texture coordinates in z and w. A fan fits
// only a convex polygon: four corners give the triangles 0-1-2 and 0-2-3, and fewer than three
// corners give none.
void appendFan(std::span<const glm::vec4> corners, tessel::Color4B color, std::vector<tessel::Vertex>& vertices) {
    for (std::size_t i = 2; i < corners.size(); ++i)
        for (const glm::vec4 corner : {corners[0], corners[i - 1], corners[i]})
            vertices.push_back({{corner.x, corner.y, 0}, color, {corner.z, corner.w}});
}

} // namespace

SkeletonNode* SkeletonNode::create(std::shared_ptr<const SkeletonData> data) {
    return data ? tessel::autoreleased(new SkeletonNode(data)) : nullptr;
}

SkeletonNode::SkeletonNode(const std::shared_ptr<const SkeletonData>& data) : skeleton(data), state(data) {
    Node::setContentSize(tessel::Size{data->size});
}

TrackEntryPtr SkeletonNode::setAnimation(int track, std::string_view name, bool loop) {
    const tessel::Ref<Node> keepAlive{this};
    TrackEntryPtr entry = state.setAnimation(track, name, loop);
    state.apply(skeleton);
    return entry;
}

TrackEntryPtr SkeletonNode::addAnimation(int track, std::string_view name, bool loop, float delay) {
    TrackEntryPtr entry = state.addAnimation(track, name, loop, delay);
    state.apply(skeleton);
    return entry;
}

void SkeletonNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonNode::update(float seconds) {
    // A listener may remove this node.
    const tessel::Ref<Node> keepAlive{this};
    // Added before the state runs, so that a listener reading the elapsed time sees this tick
    // included. At a time scale of 0.5, a tick of 0.02 s adds 0.01 to both.
    elapsed += seconds * timeScale;
    state.update(seconds * timeScale, skeleton);
}

void SkeletonNode::draw(tessel::Renderer& renderer, const tessel::Mat4& transform) {
    const Slot* clipSlot = nullptr;
    for (const int index : skeleton.getDrawOrder()) {
        const Slot& slot = skeleton.getSlots()[index];
        const Attachment* attachment = skeleton.getAttachment(slot);
        if (attachment && attachment->kind == Attachment::Kind::Clipping) {
            // Clips do not nest: a later one replaces the one still open.
            clipSlot = &slot;
            onClipStart(slot, *attachment);
        } else if (attachment && attachment->kind == Attachment::Kind::Region && renderer.isDrawing()) {
            drawRegion(renderer, transform, slot, *attachment, clipSlot);
        }
        afterSlot(renderer, transform, slot);
        // Tested after the slot is drawn, so the end slot is itself still clipped. With the order
        // 2, 3, 5, 4, a clip in slot 2 that ends at 5 cuts 3 and 5 but not 4.
        if (clipSlot && skeleton.getAttachment(*clipSlot)->endSlot == index)
            clipSlot = nullptr;
    }
}

void SkeletonNode::drawRegion(tessel::Renderer& renderer, const tessel::Mat4& transform, const Slot& slot,
                              const Attachment& region, const Slot* clipSlot) const {
    const glm::vec4 tint = slot.color * region.color;
    tessel::Color4B color = tessel::Color4F{tint.r, tint.g, tint.b, tint.a}.toBytes() *
                            tessel::Color4B{getDisplayedColor(), getDisplayedOpacity()};
    if (color.a == 0)
        return;
    // The pictures are premultiplied, so only a blend function that applies alpha itself wants the colour plain.
    const tessel::BlendFunc slotBlend = blendOf(slot.data->blend, blend);
    if (opacityModifiesColor || slotBlend.src != BlendFactor::SrcAlpha)
        color = color.premultiplied();

    std::array<glm::vec4, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = {slot.bone->toWorld(region.vertices[i]), region.region->uvs[i]};

    // Static only to keep their capacity from call to call; each is refilled before use, and calls
    // must not overlap.
    static std::vector<tessel::Vertex> vertices;
    static std::vector<glm::vec4> piece;
    static std::vector<glm::vec4> scratch;
    vertices.clear();
    if (clipSlot) {
        // The triangle is a copy, because its points are moved to world space while the attachment
        // must keep its own.
        for (Triangle triangle : skeleton.getAttachment(*clipSlot)->triangles) {
            for (glm::vec2& point : triangle)
                point = clipSlot->bone->toWorld(point);
            // Clipping changes the piece in place, so each triangle starts again from the whole
            // quad.
            piece.assign(corners.begin(), corners.end());
            clipToTriangle(piece, triangle, scratch);
            appendFan(piece, color, vertices);
        }
    } else {
        appendFan(corners, color, vertices);
    }
    renderer.drawTriangles({region.region->texture, slotBlend, getProgramState()}, vertices, transform);
}

} // namespace skeleton
