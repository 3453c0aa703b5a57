/*
 * Makes each kind of listener as an autoreleased object. The custom listener gets its event name
 * and callback here, while the others start with empty callbacks that the caller fills in through
 * their public members.
 */
#include "tessel/events/EventListener.h"

#include <utility>

namespace tessel {

TouchListener* TouchListener::create() {
    return autoreleased(new TouchListener);
}

MultiTouchListener* MultiTouchListener::create() {
    return autoreleased(new MultiTouchListener);
}

KeyListener* KeyListener::create() {
    return autoreleased(new KeyListener);
}

TextInputListener* TextInputListener::create() {
    return autoreleased(new TextInputListener);
}

CustomListener* CustomListener::create(std::string eventName, Callback callback) {
    auto* listener = autoreleased(new CustomListener);
    listener->eventName = std::move(eventName);
    listener->callback = std::move(callback);
    return listener;
}

} // namespace tessel
