#pragma once

#include "skeleton/AnimationState.h"
#include "skeleton/Skeleton.h"
#include "tessel/render/BlendFunc.h"
#include "tessel/scene/Node.h"

namespace skeleton {

/// Shows a skeleton with its origin at the node's, and plays its animations while on stage. Its content size is the
/// size that the skeleton file states.
class SkeletonNode : public tessel::Node {
public:
    /// Null for null data.
    static SkeletonNode* create(std::shared_ptr<const SkeletonData> data);
    explicit SkeletonNode(const std::shared_ptr<const SkeletonData>& data);

    Skeleton& getSkeleton() { return skeleton; }
    const Skeleton& getSkeleton() const { return skeleton; }
    /// The tracks and their listeners.
    AnimationState& getState() { return state; }

    /// Shows the animation's first pose at once. Null for an unknown animation.
    TrackEntryPtr setAnimation(int track, std::string_view name, bool loop);
    TrackEntryPtr addAnimation(int track, std::string_view name, bool loop, float delay = 0);

    void setTimeScale(float value) { timeScale = value; }
    float getTimeScale() const { return timeScale; }
    /// The scaled seconds that the node has played.
    float getElapsed() const { return elapsed; }

    /// For the slots of the normal blend mode.
    void setBlendFunc(const tessel::BlendFunc& value) { blend = value; }
    const tessel::BlendFunc& getBlendFunc() const { return blend; }
    /// Off, a blend function that applies alpha itself gets a colour that fading has not darkened. On by default.
    void setOpacityModifyRGB(bool value) { opacityModifiesColor = value; }

    void onEnter() override;
    void update(float seconds) override;
    void draw(tessel::Renderer& renderer, const tessel::Mat4& transform) override;

protected:
    /// Called for every slot in draw order, after its picture, also in frames that are not drawn.
    virtual void afterSlot(tessel::Renderer&, const tessel::Mat4& /*transform*/, const Slot&) {}
    /// Called when the draw order reaches a slot whose attachment starts clipping.
    virtual void onClipStart(const Slot&, const Attachment& /*clip*/) {}

private:
    void drawRegion(tessel::Renderer& renderer, const tessel::Mat4& transform, const Slot& slot,
                    const Attachment& region, const Slot* clipSlot) const;

    Skeleton skeleton;
    AnimationState state;
    tessel::BlendFunc blend = tessel::BlendFunc::ALPHA_PREMULTIPLIED;
    float timeScale = 1;
    float elapsed = 0;
    bool opacityModifiesColor = true;
};

} // namespace skeleton
