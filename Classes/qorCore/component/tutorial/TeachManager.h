#pragma once

#include "qorCore/component/base/SingletonT.h"
#include "qorCore/component/ui/WeakElement.h"

#include <functional>
#include <map>

namespace tessel {
class Event;
class Touch;
} // namespace tessel

namespace cc {

class UIBase;
class UITeachLayerBase;

/// What a type of tutorial step does. Each callback also gets the sequence and the step.
struct TeachSourceTypeCallBackData {
    template <class Result>
    using TouchCallBack = std::function<Result(UITeachLayerBase*, tessel::Touch*, tessel::Event*, int, int)>;

    int type = -1;
    TouchCallBack<bool> onTouchBeganCallBack_ = [](auto...) { return true; };
    TouchCallBack<void> onTouchMovedCallBack_ = [](auto...) {};
    TouchCallBack<void> onTouchEndedCallBack_ = [](auto...) {};
    std::function<void(UITeachLayerBase*, int, int, float dt)> onUpdateCallBack_ = [](auto...) {};
    std::function<void(UITeachLayerBase*, int, int)> onEnter_ = [](auto...) {};
};

/// Plays one tutorial at a time over the running screens, and hands touches and frames to the type of its current
/// step. Lists and forms ask it whether one runs, and hold back their own handling meanwhile.
class TeachManager : public SingletonT<TeachManager> {
public:
    /// Replaces an earlier type of that number.
    void registerTeachSourceTypeCallBack(int type, TeachSourceTypeCallBackData&& data) {
        stepTypes[type] = std::move(data);
    }

    /// Ends a running sequence first. Does nothing for a sequence that the file lacks, or without the UI system.
    void runTeachByIndex(int sequence);
    void runNextTeachData();
    void setTeachEnd();

    /// -1 while none runs. A tutorial ends with its scene.
    int getCurrentSequence() const { return isTeaching() ? currentSequence : -1; }
    /// Keeps its value after the end.
    int getCurrentStep() const { return currentStep; }
    bool isTeaching() const { return getLayer() != nullptr; }
    /// Null while none runs.
    UITeachLayerBase* getLayer() const;

    // For the layer. One whose sequence has ended is ignored.
    bool doTouchBegan(UITeachLayerBase* from, tessel::Touch* touch, tessel::Event* event);
    void doTouchMoved(UITeachLayerBase* from, tessel::Touch* touch, tessel::Event* event);
    void doTouchEnded(UITeachLayerBase* from, tessel::Touch* touch, tessel::Event* event);
    void update(UITeachLayerBase* from, float dt);

private:
    /// Null for a type that is not registered, or a layer that is not the running one.
    const TeachSourceTypeCallBackData* currentTypeFor(const UITeachLayerBase* from) const;
    void enterStep();

    int currentSequence = -1;
    int currentStep = -1;
    std::map<int, TeachSourceTypeCallBackData> stepTypes;
    WeakElement<UIBase> layer;
};

} // namespace cc
