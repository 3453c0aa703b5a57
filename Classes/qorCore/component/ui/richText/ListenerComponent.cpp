/*
 * Attaches a touch listener to a node and calls the handler with the url when a touch both begins
 * and ends on it. The listener is registered with the dispatcher by priority, not by node, so the
 * component itself checks the node's state and removes the listener when it is destroyed.
 */
#include "qorCore/component/ui/richText/ListenerComponent.h"

#include "tessel/events/EventDispatcher.h"
#include "tessel/loop/Director.h"
#include "tessel/scene/Node.h"

namespace cc {
namespace {

constexpr int BEFORE_ALL_NODES = -1;

} // namespace

ListenerComponent* ListenerComponent::create(tessel::Node* owner, std::string url, OpenUrlHandler handler) {
    auto* component = tessel::autoreleased(new ListenerComponent(std::move(url), std::move(handler)));
    owner->addComponent(component);
    return component;
}

ListenerComponent::ListenerComponent(std::string url, OpenUrlHandler handler)
    : listener(tessel::TouchListener::create()) {
    setName(COMPONENT_NAME);
    listener->onTouchBegan = [this](tessel::Touch* touch, tessel::Event*) { return isTouched(*touch); };
    listener->onTouchEnded = [this, url = std::move(url), handler = std::move(handler)](tessel::Touch* touch,
                                                                                        tessel::Event*) {
        // Checked again at the end, so a finger that slides off the node opens nothing.
        if (handler && isTouched(*touch)) {
            handler(url);
        }
    };
    tessel::Director::instance().getEventDispatcher()->addEventListenerWithFixedPriority(listener, BEFORE_ALL_NODES);
}

// The listener's callbacks hold `this`, so it must not outlive the component.
ListenerComponent::~ListenerComponent() {
    tessel::Director::instance().getEventDispatcher()->removeEventListener(listener);
}

// The touch is converted into the node's own space, where the node covers the rectangle from the
// origin to its content size.
bool ListenerComponent::isTouched(const tessel::Touch& touch) const {
    const tessel::Node* node = getOwner();
    return node && node->isRunning() && node->isVisibleInTree() &&
           tessel::Rect({0, 0}, node->getContentSize()).containsPoint(node->convertToNodeSpace(touch.getLocation()));
}

} // namespace cc
