#pragma once

#include "tessel/base/Object.h"

#include <string>
#include <utility>

namespace tessel {

class Node;

/// A named piece of behaviour that a node carries and keeps alive.
class Component : public Object {
public:
    const std::string& getName() const { return name; }
    /// Only before it is added to a node.
    void setName(std::string value) { name = std::move(value); }
    /// Null while no node carries it.
    Node* getOwner() const { return owner; }

    virtual void onAdd() {}
    virtual void onRemove() {}
    /// The owner enters or leaves the stage.
    virtual void onEnter() {}
    virtual void onExit() {}

private:
    friend class Node;

    std::string name;
    Node* owner = nullptr;
};

} // namespace tessel
