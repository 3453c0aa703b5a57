#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "qorCore/component/ui/UIBase.h"

#include <map>

namespace tessel {
class ClippingNode;
class Event;
class Touch;
} // namespace tessel

namespace cc {

/// Lies over the whole screen while a tutorial runs: it hears every touch first, counts the frames of each step, and
/// holds the dark mask with its holes. What it shows is up to the step types.
class UITeachLayerBase : public CreateSimpleT<UITeachLayerBase, UIBase> {
public:
    UITeachLayerBase();

    virtual bool onTouchBegan(tessel::Touch* touch, tessel::Event* event);
    virtual void onTouchMoved(tessel::Touch* touch, tessel::Event* event);
    virtual void onTouchEnded(tessel::Touch* touch, tessel::Event* event);
    void update(float dt) override;

    /// Inverted: what it holds is drawn everywhere but at the holes, which go into its stencil.
    tessel::ClippingNode* getClippingNode() const { return clippingNode; }

    void beginStep();
    /// 0 in a step's first update.
    int getStepFrames() const { return stepFrames; }
    int getFrameCount() const { return frameCount; }
    /// Wraps work so that it does nothing once this step has left, or the layer is gone.
    template <class Work>
    auto duringStep(Work work) const {
        return stepWatcher->guard(std::move(work));
    }
    /// A function that ends this very step, if it still runs then.
    std::function<void()> stepEnder() const;
    /// Ends the step in the next frame.
    void advance();
    bool isAdvancing() const { return advancing; }

    /// A locked touch must not complete the step.
    void setTouchCallBackLocked(bool locked) { touchLocked = locked; }
    bool isTouchCallBackLocked() const { return touchLocked; }

    /// 0 when there is none.
    float getDataValueByName(const std::string& valueName) const;
    void setDataValueByName(const std::string& valueName, float value) { values[valueName] = value; }
    /// Only of a value that exists.
    void changeDataValueByName(const std::string& valueName, float delta);

private:
    tessel::ClippingNode* clippingNode;
    std::unique_ptr<SelfWatcher> stepWatcher = std::make_unique<SelfWatcher>();
    int frameCount = 0;
    int stepFrames = 0;
    bool advancing = false;
    bool touchLocked = false;
    std::map<std::string, float> values;
};

} // namespace cc
