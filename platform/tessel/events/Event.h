#pragma once

namespace tessel {

class Node;

/// One dispatch, as its listeners see it.
class Event {
public:
    explicit Event(void* userData = nullptr) : userData(userData) {}

    /// No later listener hears of this event.
    void stopPropagation() { stopped = true; }
    bool isStopped() const { return stopped; }
    /// The node of the listener being called; null for one with a fixed priority.
    Node* getCurrentTarget() const { return currentTarget; }
    /// What the sender of a custom event gave along.
    void* getUserData() const { return userData; }

private:
    friend class EventDispatcher;

    void* userData;
    Node* currentTarget = nullptr;
    bool stopped = false;
};

} // namespace tessel
