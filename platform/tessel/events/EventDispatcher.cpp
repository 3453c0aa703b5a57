/*
 * Registers listeners and hands them custom events, touches, keys and text. Each dispatch collects
 * the matching listeners into a sorted list of its own, then `deliver` walks that list and checks
 * again whether each may still hear, which lets callbacks add and remove listeners. A touch goes
 * to the one-by-one listeners first and reaches the multi-touch ones only if nobody swallowed or
 * stopped it. A listener bound to a node stands both in this list and in the node's, and the two
 * must change together.
 */
#include "tessel/events/EventDispatcher.h"

#include "tessel/loop/Director.h"
#include "tessel/scene/FadeTransition.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tessel {
namespace {

constexpr auto EVERY_LISTENER = [](const EventListener&) { return true; };

/// The callbacks in the order of `TouchPhase`, which for one-by-one listeners starts after the begin.
constexpr std::array LATER_PHASES{&TouchListener::onTouchMoved, &TouchListener::onTouchEnded,
                                  &TouchListener::onTouchCancelled};
constexpr std::array MULTI_TOUCH_PHASES{&MultiTouchListener::onTouchesBegan, &MultiTouchListener::onTouchesMoved,
                                        &MultiTouchListener::onTouchesEnded, &MultiTouchListener::onTouchesCancelled};

/// Calls a copy, so that a callback may replace itself.
template <class Result, class... Parameters, class... Arguments>
Result callIfSet(std::function<Result(Parameters...)> callback, const Arguments&... arguments) {
    return callback ? callback(arguments...) : Result();
}

// During a fade new touches, keys and text are dropped, but custom events and the later phases of
// a touch still pass, so a claimed touch can end. No running scene counts as not fading.
bool isSceneFading() {
    return dynamic_cast<FadeTransition*>(Director::instance().getRunningScene()) != nullptr;
}

} // namespace

bool EventDispatcher::add(EventListener* listener) {
    // A listener is registered at most once; a second attempt changes nothing about the first.
    if (!listener || listener->registered)
        return false;
    listener->registered = true;
    listener->paused = false;
    listener->fixedPriority = 0;
    // The list stays in order of adding, so its last entry has the highest number and one more is
    // above all those present.
    listener->arrival = listeners.empty() ? 0 : listeners.back()->arrival + 1;
    listeners.emplace_back(listener);
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // The node is tested first, so that without one the listener is not registered at all.
    if (!node || !add(listener))
        return;
    listener->node = node;
    // On a node that is off stage the listener starts out paused.
    listener->paused = !node->isRunning();
    node->getListeners().emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (add(listener))
        listener->fixedPriority = priority;
}

CustomListener* EventDispatcher::addCustomEventListener(std::string eventName, CustomListener::Callback callback) {
    CustomListener* listener = CustomListener::create(std::move(eventName), std::move(callback));
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    const auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found == listeners.end())
        return;
    // The two lists may hold the last references, and the listener is still used after it leaves
    // them.
    const Ref<EventListener> alive = listener;
    listeners.erase(found);
    // Makes a delivery already under way skip this listener.
    listener->registered = false;
    if (Node* node = std::exchange(listener->node, nullptr))
        std::erase(node->getListeners(), listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    // Every removal also shortens the node's list, so the loop takes the last entry anew instead
    // of iterating.
    while (node && !node->getListeners().empty())
        removeEventListener(node->getListeners().back());
}

void EventDispatcher::removeCustomEventListeners(std::string_view eventName) {
    // Walks the collected copy, as removal changes `listeners`.
    for (const auto& listener : collect<CustomListener>([&](const auto& each) { return each.eventName == eventName; }))
        removeEventListener(listener);
}

void EventDispatcher::removeAllEventListeners() {
    while (!listeners.empty())
        removeEventListener(listeners.back());
}

template <class Listener, class Filter>
std::vector<Ref<Listener>> EventDispatcher::collect(Filter wanted) const {
    std::vector<Ref<Listener>> receivers;
    for (EventListener* each : listeners) {
        if (auto* listener = dynamic_cast<Listener*>(each); listener && wanted(*listener))
            receivers.emplace_back(listener);
    }
    std::sort(receivers.begin(), receivers.end(), [](const Listener* a, const Listener* b) {
        // Node listeners have priority 0, so an example order is: fixed -1, front node, back node,
        // fixed 0, fixed 1.
        if (a->fixedPriority != b->fixedPriority)
            return a->fixedPriority < b->fixedPriority;
        // Also true for two listeners without a node.
        if (a->node == b->node)
            return a->arrival < b->arrival;
        if (!a->node || !b->node)
            return a->node != nullptr;
        // Reversed on purpose: what is drawn later lies in front and hears first.
        return b->node->isDrawnBefore(*a->node);
    });
    return receivers;
}

/// `call` answers whether its listener swallowed the event. The result is whether the event came through.
template <class Listener, class Call>
bool EventDispatcher::deliver(const std::vector<Ref<Listener>>& receivers, Event& event, Call call) {
    for (Listener* listener : receivers) {
        // Checked right before each call, because an earlier callback may have removed, disabled
        // or paused this listener.
        if (!listener->registered || !listener->enabled || listener->paused)
            continue;
        // Keeps the current target valid even if the callback lets go of the node.
        const Ref<Node> alive = listener->node;
        event.currentTarget = listener->node;
        if (call(*listener) || event.isStopped())
            return false;
    }
    return true;
}

template <class Listener, class Filter, class Callback, class... Arguments>
void EventDispatcher::broadcast(Event event, Filter wanted, Callback callback, const Arguments&... arguments) const {
    // Answering false means that nobody swallows a broadcast; only `stopPropagation` ends it
    // early.
    deliver(collect<Listener>(wanted), event, [&](Listener& listener) {
        callIfSet(listener.*callback, arguments..., &event);
        return false;
    });
}

void EventDispatcher::dispatchCustomEvent(std::string_view eventName, void* userData) {
    const auto hasName = [&](const CustomListener& listener) { return listener.eventName == eventName; };
    broadcast<CustomListener>(Event(userData), hasName, &CustomListener::callback);
}

// A listener claims a touch by returning true from `onTouchBegan`; with no such callback the
// result is false and the touch passes on. Only a claimed touch can be swallowed.
bool EventDispatcher::offerTouch(TouchListener& listener, TouchPhase phase, Touch* touch, Event& event) {
    if (phase != TouchPhase::Began)
        callIfSet(listener.*LATER_PHASES[static_cast<int>(phase) - 1], touch, &event);
    else if (callIfSet(listener.onTouchBegan, touch, &event))
        listener.claimed.emplace_back(touch);
    else
        return false;
    return listener.swallows;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, Touch* touch) {
    const bool begins = phase == TouchPhase::Began;
    if (begins && isSceneFading())
        return;
    // A begin is offered to every listener that is not paused, later phases only to those that
    // claimed this touch.
    const auto receivers = collect<TouchListener>([&](const TouchListener& listener) {
        return begins ? !listener.paused : std::count(listener.claimed.begin(), listener.claimed.end(), touch) > 0;
    });
    // Claims are dropped before the calls, so that a listener which `deliver` skips or never
    // reaches does not keep a finished touch.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        for (TouchListener* listener : receivers)
            std::erase(listener->claimed, touch);
    }
    Event event;
    if (deliver(receivers, event, [&](TouchListener& listener) { return offerTouch(listener, phase, touch, event); })) {
        // Multi-touch listeners get a list of one touch per call, so two moving fingers make two
        // calls.
        broadcast<MultiTouchListener>(event, EVERY_LISTENER, MULTI_TOUCH_PHASES[static_cast<int>(phase)],
                                      std::vector{touch});
    }
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    if (!isSceneFading()) {
        broadcast<KeyListener>(Event(), EVERY_LISTENER,
                               pressed ? &KeyListener::onKeyPressed : &KeyListener::onKeyReleased, key);
    }
}

void EventDispatcher::dispatchText(const std::string& text) {
    if (!isSceneFading())
        broadcast<TextInputListener>(Event(), EVERY_LISTENER, &TextInputListener::onText, text);
}

} // namespace tessel
