#pragma once

#include "tessel/base/Object.h"
#include "tessel/base/Ref.h"
#include "tessel/events/Event.h"
#include "tessel/events/KeyCode.h"
#include "tessel/events/Touch.h"

#include <functional>
#include <string>
#include <vector>

namespace tessel {

/// What all listeners share. Make one with `create`, fill in the callbacks that you need and hand it to the
/// EventDispatcher, which keeps it.
class EventListener : public Object {
public:
    void setEnabled(bool value) { enabled = value; }
    bool isEnabled() const { return enabled; }
    /// Null unless it is registered with scene-graph priority.
    Node* getNode() const { return node; }

private:
    friend class EventDispatcher;
    friend class Node;

    Node* node = nullptr;
    int fixedPriority = 0;
    /// Rises in order of adding.
    unsigned long arrival = 0;
    bool registered = false;
    bool enabled = true;
    bool paused = false;
};

/// Hears touches one by one. It gets the later phases only of a touch that it claimed by answering true to the begin.
class TouchListener : public EventListener {
public:
    static TouchListener* create();

    /// A claimed touch goes no further. Read after each callback, so a callback may change it.
    void setSwallowTouches(bool value) { swallows = value; }
    bool isSwallowTouches() const { return swallows; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    friend class EventDispatcher;

    std::vector<Ref<Touch>> claimed;
    bool swallows = false;
};

/// Hears, all at once and in every phase, the touches that no TouchListener swallowed.
class MultiTouchListener : public EventListener {
public:
    using Callback = std::function<void(const std::vector<Touch*>&, Event*)>;

    static MultiTouchListener* create();

    Callback onTouchesBegan;
    Callback onTouchesMoved;
    Callback onTouchesEnded;
    Callback onTouchesCancelled;
};

/// Hears keys. A held key repeats its press.
class KeyListener : public EventListener {
public:
    static KeyListener* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

/// Hears typed text, as UTF-8.
class TextInputListener : public EventListener {
public:
    static TextInputListener* create();

    std::function<void(const std::string&, Event*)> onText;
};

/// Hears the custom events of one name.
class CustomListener : public EventListener {
public:
    using Callback = std::function<void(Event*)>;

    static CustomListener* create(std::string eventName, Callback callback);

private:
    friend class EventDispatcher;

    std::string eventName;
    Callback callback;
};

} // namespace tessel
