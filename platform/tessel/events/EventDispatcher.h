#pragma once

#include "tessel/base/Ref.h"
#include "tessel/events/EventListener.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessel {

/// Delivers events at once: to listeners of negative fixed priority, then to those of nodes from front to back in draw
/// order, then to the other fixed priorities; equals in order of adding. Listeners may be added and removed, and events
/// sent, from inside a callback; one added there hears the next event.
class EventDispatcher {
public:
    /// The listener hears only while the node is on stage, hidden or not, and goes when the node is destroyed.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// The listener stays until it is removed.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    /// A listener of fixed priority 1.
    CustomListener* addCustomEventListener(std::string eventName, CustomListener::Callback callback);

    /// Null and unregistered listeners are ignored.
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeCustomEventListeners(std::string_view eventName);
    void removeAllEventListeners();

    void dispatchCustomEvent(std::string_view eventName, void* userData = nullptr);
    /// Touches come from the View, which keeps track of the fingers.
    void dispatchTouch(TouchPhase phase, Touch* touch);
    void dispatchKey(KeyCode key, bool pressed);
    void dispatchText(const std::string& text);

private:
    bool add(EventListener* listener);
    template <class Listener, class Filter>
    std::vector<Ref<Listener>> collect(Filter wanted) const;
    template <class Listener, class Call>
    static bool deliver(const std::vector<Ref<Listener>>& receivers, Event& event, Call call);
    template <class Listener, class Filter, class Callback, class... Arguments>
    void broadcast(Event event, Filter wanted, Callback callback, const Arguments&... arguments) const;
    static bool offerTouch(TouchListener& listener, TouchPhase phase, Touch* touch, Event& event);

    /// In order of adding.
    std::vector<Ref<EventListener>> listeners;
};

} // namespace tessel
