/*
 * Ties a node to time: updates, keyed callbacks, actions and event listeners. Each request goes on
 * to the node's scheduler or action manager, mostly with the node itself as the target, so no
 * timers or actions are stored here. A new one is passed with `!running`, which tells the receiver
 * whether the node is off stage at that moment. `pause` and `resume` then switch callbacks,
 * actions and listeners together.
 */
#include "tessel/actions/ActionManager.h"
#include "tessel/loop/Director.h"
#include "tessel/scene/Node.h"
#include "tessel/scene/NodeExtras.h"

#include <utility>

namespace tessel {

void Node::setScheduler(Scheduler* value) {
    if (!value || value == scheduler)
        return;
    // The old scheduler must be cleared while `scheduler` still points to it. Callbacks are
    // dropped, not carried over to the new one.
    unscheduleAllCallbacks();
    scheduler = value;
}

void Node::setActionManager(ActionManager* value) {
    if (!value || value == actionManager)
        return;
    // Actions are dropped too, and before the change, as `stopAllActions` would otherwise ask the
    // new manager.
    stopAllActions();
    actionManager = value;
}

ActionManager* Node::getActionManager() const {
    return actionManager;
}

EventDispatcher* Node::getEventDispatcher() const {
    return Director::instance().getEventDispatcher();
}

void Node::update(float) {}

void Node::scheduleUpdate(int priority) {
    scheduler->scheduleUpdate(this, priority, !running);
}

void Node::unscheduleUpdate() {
    scheduler->unscheduleUpdate(this);
}

void Node::schedule(Scheduler::Callback callback, std::string_view key) {
    schedule(std::move(callback), Timing{}, key);
}

void Node::schedule(Scheduler::Callback callback, float interval, std::string_view key) {
    schedule(std::move(callback), Timing{.interval = interval}, key);
}

void Node::schedule(Scheduler::Callback callback, const Timing& timing, std::string_view key) {
    scheduler->schedule(this, key, std::move(callback), timing, !running);
}

void Node::scheduleOnce(Scheduler::Callback callback, float delay, std::string_view key) {
    // The interval keeps its default, as a single run has no second one to wait for.
    schedule(std::move(callback), Timing{.delay = delay, .times = 1}, key);
}

void Node::unschedule(std::string_view key) {
    scheduler->unschedule(this, key);
}

bool Node::isScheduled(std::string_view key) const {
    return scheduler->isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    scheduler->unscheduleAllForTarget(this);
}

Action* Node::runAction(Action* action) {
    actionManager->addAction(action, this, !running);
    return action;
}

void Node::stopAction(Action* action) {
    // The node isn't passed here, unlike in the calls by tag.
    actionManager->removeAction(action);
}

void Node::stopActionByTag(int actionTag) {
    actionManager->removeActionByTag(actionTag, this);
}

void Node::stopAllActionsByTag(int actionTag) {
    actionManager->removeAllActionsByTag(actionTag, this);
}

void Node::stopAllActions() {
    actionManager->removeAllActionsFromTarget(this);
}

Action* Node::getActionByTag(int actionTag) const {
    return actionManager->getActionByTag(actionTag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return actionManager->getNumberOfRunningActionsInTarget(this);
}

void Node::pause() {
    scheduler->pauseTarget(this);
    actionManager->pauseTarget(this);
    setListenersPaused(true);
}

void Node::resume() {
    scheduler->resumeTarget(this);
    actionManager->resumeTarget(this);
    setListenersPaused(false);
}

void Node::setListenersPaused(bool paused) {
    // Without extras there are no listeners to flag, and none are made for it.
    if (extras) {
        for (EventListener* listener : extras->listeners)
            listener->paused = paused;
    }
}

} // namespace tessel
