/*
 * Passes the layer's touches and frames to the TeachManager and keeps the state of the running
 * step. Each step gets its own watcher: beginStep() replaces it, and work wrapped by duringStep()
 * for the earlier step then does nothing. That lets actions and posted calls outlive a step
 * without disturbing the next.
 */
#include "qorCore/component/tutorial/UITeachLayerBase.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/tutorial/TeachManager.h"
#include "tessel/events/EventListener.h"
#include "tessel/scene/ClippingNode.h"

namespace cc {

// The stencil starts as an empty node; steps put their holes into it.
UITeachLayerBase::UITeachLayerBase() : clippingNode(tessel::ClippingNode::create(tessel::Node::create())) {
    setUIElementName("_teach", "_teach");
    auto* listener = tessel::TouchListener::create();
    listener->onTouchBegan = std::bind_front(&UITeachLayerBase::onTouchBegan, this);
    listener->onTouchMoved = std::bind_front(&UITeachLayerBase::onTouchMoved, this);
    listener->onTouchEnded = std::bind_front(&UITeachLayerBase::onTouchEnded, this);
    listenForTouches(listener, true);
    scheduleUpdate();

    addChild(clippingNode);
    clippingNode->setInverted(true);
    clippingNode->setAlphaThreshold(0.5f);
}

bool UITeachLayerBase::onTouchBegan(tessel::Touch* touch, tessel::Event* event) {
    return TeachManager::getInstance().doTouchBegan(this, touch, event);
}

void UITeachLayerBase::onTouchMoved(tessel::Touch* touch, tessel::Event* event) {
    TeachManager::getInstance().doTouchMoved(this, touch, event);
}

void UITeachLayerBase::onTouchEnded(tessel::Touch* touch, tessel::Event* event) {
    TeachManager::getInstance().doTouchEnded(this, touch, event);
}

void UITeachLayerBase::update(float dt) {
    // The manager may begin a new step during this update. Its count must then stay 0, or its
    // first update would already see 1.
    const auto thisStep = stepWatcher->watch();
    TeachManager::getInstance().update(this, dt);
    ++frameCount;
    if (!thisStep.expired())
        ++stepFrames;
}

void UITeachLayerBase::beginStep() {
    stepWatcher = std::make_unique<SelfWatcher>();
    stepFrames = 0;
    advancing = false;
}

std::function<void()> UITeachLayerBase::stepEnder() const {
    return duringStep([this] {
        // A layer whose tutorial has ended or been replaced must not move the running one on.
        if (auto& manager = TeachManager::getInstance(); manager.getLayer() == this)
            manager.runNextTeachData();
    });
}

void UITeachLayerBase::advance() {
    advancing = true;
    // Posted rather than called, so that a step is not left in the middle of its own touch
    // callback.
    post(stepEnder());
}

float UITeachLayerBase::getDataValueByName(const std::string& valueName) const {
    return valueOr(findIn(values, valueName), 0);
}

void UITeachLayerBase::changeDataValueByName(const std::string& valueName, float delta) {
    if (float* value = findIn(values, valueName))
        *value += delta;
}

} // namespace cc
