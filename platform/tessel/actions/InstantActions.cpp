// The actions that take no time.

#include "tessel/actions/Actions.h"

#include "tessel/scene/Node.h"

#include <utility>

namespace tessel::actions {
namespace {

// The functions below all build this one type and differ in the function they pass.
class Call final : public InstantAction {
public:
    explicit Call(std::function<void(Node*)> function) : function(std::move(function)) {}

    InstantAction* clone() const override { return callWithNode(function); }

    void execute() override {
        // Calling an empty std::function would throw, so an empty one does nothing.
        if (function)
            function(target);
    }

private:
    std::function<void(Node*)> function;
};

} // namespace

InstantAction* call(std::function<void()> function) {
    // The lambda around it is never empty, so Call's own check cannot notice an empty `function`.
    return callWithNode([function = std::move(function)](Node*) {
        if (function)
            function();
    });
}

InstantAction* callWithNode(std::function<void(Node*)> function) {
    return autoreleased(new Call(std::move(function)));
}

InstantAction* show() {
    return callWithNode([](Node* node) { node->setVisible(true); });
}

InstantAction* hide() {
    return callWithNode([](Node* node) { node->setVisible(false); });
}

InstantAction* removeSelf() {
    // While ActionManager steps the action, its track holds the node, so leaving the parent does
    // not destroy it in mid-step.
    return callWithNode([](Node* node) { node->removeFromParent(); });
}

} // namespace tessel::actions
