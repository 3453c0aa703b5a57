/*
 * Runs one tutorial at a time by walking through the steps of a sequence and passing the layer's
 * events to the callbacks of the current step's type. `runTeachByIndex` creates the layer,
 * `runNextTeachData` moves on, and `setTeachEnd` lets go of the layer. Each event goes through
 * `currentTypeFor`, which looks the type up afresh, so a change of step takes effect with the next
 * event. Events from a layer that is no longer the current one are ignored.
 */
#include "qorCore/component/tutorial/TeachManager.h"

#include "qorCore/component/tutorial/TeachDataManager.h"
#include "qorCore/component/tutorial/UITeachLayerBase.h"
#include "qorCore/component/ui/UIManager.h"

namespace cc {

UITeachLayerBase* TeachManager::getLayer() const {
    // The old scene lingers for a while after the new one has been built.
    UIBase* tracked = layer.get();
    const bool inThisScene =
        tracked && tracked->getParent() && tracked->getParent() == UIManager::getInstance().getTeachLayer();
    return inThisScene ? static_cast<UITeachLayerBase*>(tracked) : nullptr;
}

void TeachManager::runTeachByIndex(int sequence) {
    tessel::Node* holder = UIManager::getInstance().getTeachLayer();
    // Tested before anything is changed, so a refused request leaves a running tutorial as it was.
    if (!holder || TeachDataManager::getInstance().getTeachDataCountByIndex(sequence) <= 0)
        return;
    setTeachEnd();
    currentSequence = sequence;
    currentStep = 0;
    UITeachLayerBase* made = UITeachLayerBase::create();
    // `enterStep` finds the layer through `getLayer`, which needs both this assignment and the
    // parent, so both must come before it.
    layer = made;
    holder->addChild(made);
    enterStep();
}

void TeachManager::runNextTeachData() {
    UIManager::getInstance().setIgnoreScrollCheck(false);
    // With three steps, moving on from step 2 makes this 3 and ends the tutorial.
    if (++currentStep < TeachDataManager::getInstance().getTeachDataCountByIndex(getCurrentSequence()))
        enterStep();
    else
        setTeachEnd();
}

void TeachManager::enterStep() {
    UITeachLayerBase* running = getLayer();
    // Runs for each step, before the type's own entry and even when no type is registered for it.
    running->beginStep();
    if (const auto* type = currentTypeFor(running))
        type->onEnter_(running, currentSequence, currentStep);
}

void TeachManager::setTeachEnd() {
    if (UITeachLayerBase* ended = getLayer()) {
        // Cleared first, so that events the old layer still sends before its posted removal find
        // no type.
        layer = nullptr;
        ended->post([ended] { ended->removeFromParent(); });
    }
}

const TeachSourceTypeCallBackData* TeachManager::currentTypeFor(const UITeachLayerBase* from) const {
    const int type = TeachDataManager::getInstance().getTeachDataSourceTypeByIndex(currentSequence, currentStep);
    // A step that does not exist has source type -1 and gets no callbacks.
    return from && from == getLayer() && type >= 0 ? findIn(stepTypes, type) : nullptr;
}

bool TeachManager::doTouchBegan(UITeachLayerBase* from, tessel::Touch* touch, tessel::Event* event) {
    const auto* type = currentTypeFor(from);
    // Without a matching type the touch is not claimed.
    return type && type->onTouchBeganCallBack_(from, touch, event, currentSequence, currentStep);
}

void TeachManager::doTouchMoved(UITeachLayerBase* from, tessel::Touch* touch, tessel::Event* event) {
    if (const auto* type = currentTypeFor(from))
        type->onTouchMovedCallBack_(from, touch, event, currentSequence, currentStep);
}

void TeachManager::doTouchEnded(UITeachLayerBase* from, tessel::Touch* touch, tessel::Event* event) {
    if (const auto* type = currentTypeFor(from))
        type->onTouchEndedCallBack_(from, touch, event, currentSequence, currentStep);
}

void TeachManager::update(UITeachLayerBase* from, float dt) {
    if (const auto* type = currentTypeFor(from))
        type->onUpdateCallBack_(from, currentSequence, currentStep, dt);
}

} // namespace cc
