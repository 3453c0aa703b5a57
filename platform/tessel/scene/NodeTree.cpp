/*
 * Keeps a node's children: adds, removes, finds, sorts and walks them. The list owns a reference
 * to each child, taken in `addChild` and given up in `detachChild`. A child knows its slot, so
 * removal just leaves a null there, and `closeGaps` squeezes the nulls out later; until then, code
 * that reads `children` directly must allow for them. Draw order is z-order, then arrival, and
 * `orderStale` tells `sortAllChildren` that it may be broken.
 */
#include "tessel/base/Log.h"
#include "tessel/scene/Node.h"
#include "tessel/scene/Scene.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace tessel {
namespace {

int depthOf(const Node* node) {
    int depth = 0;
    while ((node = node->getParent()))
        ++depth;
    return depth;
}

const Node* rootOf(const Node* node) {
    while (node->getParent())
        node = node->getParent();
    return node;
}

template <class Predicate>
Node* firstChild(const std::vector<Node*>& children, Predicate matches) {
    // Gaps are skipped before the predicate gets a reference.
    const auto found = std::ranges::find_if(children, [&](const Node* child) { return child && matches(*child); });
    return found == children.end() ? nullptr : *found;
}

} // namespace

void Node::addChild(Node* child) {
    addChild(child, child ? child->zOrder : 0);
}

void Node::addChild(Node* child, int childZOrder) {
    addChild(child, childZOrder, child ? child->tag : INVALID_TAG);
}

void Node::addChild(Node* child, int childZOrder, const std::string& childName) {
    if (child)
        child->setName(childName);
    addChild(child, childZOrder);
}

void Node::addChild(Node* child, int childZOrder, int childTag) {
    // A parentless node can be an ancestor of this one only as its root, so the last test is
    // enough to prevent a cycle. It also stops a root from being added to itself.
    if (!child || child->parent || child == rootOf(this)) {
        log("A node can't be added: it is %s", child ? "in a tree already" : "null");
        return;
    }
    // A hidden node is never visited, so its gaps are closed here before they pile up.
    if (gapCount > children.size() / 2)
        closeGaps();
    // A newcomer has the latest arrival, so order holds unless its z-order is below the last
    // child's: after 0 and 2, adding 2 is fine and adding 1 is not. A gap at the end leaves
    // nothing to compare with, so it counts as stale.
    orderStale |= !children.empty() && (!children.back() || children.back()->zOrder > childZOrder);
    child->retain();
    child->parent = this;
    child->zOrder = childZOrder;
    child->tag = childTag;
    child->arrival = ++arrivals;
    child->slotInParent = static_cast<std::uint32_t>(children.size());
    children.push_back(child);
    child->refreshDisplayedColor();
    // Comes last, so that `onEnter` finds the parent, slot and colour in place.
    if (running && !child->running)
        child->onEnter();
}

bool Node::holds(const Node* child) const {
    // A removed child keeps its old slot number, and another parent's child has one too, so only
    // the pointer in the slot proves membership.
    return child && child->slotInParent < children.size() && children[child->slotInParent] == child;
}

void Node::removeChild(Node* child, bool withCleanup) {
    if (holds(child))
        detachChild(*child, withCleanup);
}

void Node::detachChild(Node& child, bool withCleanup) {
    // The slot is given up first, so that a second removal from inside `onExit` finds nothing to do.
    children[child.slotInParent] = nullptr;
    ++gapCount;
    // The list's reference is released later, not now, which keeps the child alive through the
    // calls below.
    child.autorelease();
    if (child.running)
        child.onExit();
    if (withCleanup)
        child.cleanup();
    // Cleared only after `onExit` and `cleanup`, which can thus still reach the parent. The colour
    // is then refreshed without it.
    child.parent = nullptr;
    child.refreshDisplayedColor();
}

void Node::removeChildByTag(int childTag, bool withCleanup) {
    if (Node* child = getChildByTag(childTag))
        removeChild(child, withCleanup);
}

void Node::removeChildByName(std::string_view childName, bool withCleanup) {
    if (Node* child = getChildByName(childName))
        removeChild(child, withCleanup);
}

void Node::removeAllChildrenWithCleanup(bool withCleanup) {
    // Children added by an `onExit` during this walk are not in its copy, so they stay.
    forEachChild([&](Node& child) { detachChild(child, withCleanup); });
}

void Node::removeFromParentAndCleanup(bool withCleanup) {
    if (parent)
        parent->removeChild(this, withCleanup);
}

void Node::setLocalZOrder(int value) {
    // `exchange` yields the old value, so setting the same z-order again causes no sort.
    if (std::exchange(zOrder, value) != value && parent)
        parent->orderStale = true;
}

Scene* Node::getScene() const {
    // Null when the root of the tree is not a scene.
    return dynamic_cast<Scene*>(const_cast<Node*>(rootOf(this)));
}

const std::vector<Node*>& Node::getChildren() const {
    closeGaps();
    return children;
}

Node* Node::getChildByTag(int childTag) const {
    return firstChild(children, [&](const Node& child) { return child.tag == childTag; });
}

Node* Node::getChildByName(std::string_view childName) const {
    return firstChild(children, [&](const Node& child) { return child.getName() == childName; });
}

void Node::closeGaps() const {
    if (std::exchange(gapCount, 0) == 0)
        return;
    // Slots are compared with the old cursor, as both are numbered from before the move. With a,
    // gap, b, c and a cursor of 3, one gap lies ahead, so it becomes 2 and still points to c.
    const std::uint32_t cursor = visitCursor;
    std::uint32_t kept = 0;
    for (std::uint32_t slot = 0; slot < children.size(); ++slot) {
        if (Node* child = children[slot]) {
            child->slotInParent = kept;
            children[kept++] = child;
        } else if (slot < cursor) {
            --visitCursor;
        }
    }
    children.resize(kept);
}

void Node::sortAllChildren() {
    // Must come first, as the sort key reads through each pointer.
    closeGaps();
    if (!std::exchange(orderStale, false))
        return;
    const auto drawOrder = [](const Node* child) { return std::pair(child->zOrder, child->arrival); };
    if (std::ranges::is_sorted(children, {}, drawOrder))
        return;
    // Arrival settles equal z-orders, so siblings keep their order of adding although this sort
    // isn't stable.
    std::ranges::sort(children, {}, drawOrder);
    for (std::uint32_t slot = 0; slot < children.size(); ++slot)
        children[slot]->slotInParent = slot;
}

bool Node::isDrawnBefore(const Node& other) const {
    const Node* mine = this;
    const Node* theirs = &other;
    // Lifts the deeper node to the other's depth. If it meets the other on the way, that one is an
    // ancestor, and a child goes before its parent only with a negative z-order.
    for (int deeper = depthOf(mine) - depthOf(theirs); deeper != 0;) {
        if (deeper > 0) {
            if (mine->parent == theirs)
                return mine->zOrder < 0;
            mine = mine->parent;
            --deeper;
        } else {
            if (theirs->parent == mine)
                return theirs->zOrder >= 0;
            theirs = theirs->parent;
            ++deeper;
        }
    }
    // At equal depth both climb until they are siblings. In separate trees this ends at the two
    // roots, whose parents are both null.
    while (mine->parent != theirs->parent) {
        mine = mine->parent;
        theirs = theirs->parent;
    }
    return std::tie(mine->zOrder, mine->arrival) < std::tie(theirs->zOrder, theirs->arrival);
}

void Node::forEachChild(const std::function<void(Node&)>& call) {
    // Over a copy, as the calls may add and remove children. Those removed meanwhile are alive, and passed over.
    for (Node* child : std::vector(children)) {
        if (holds(child))
            call(*child);
    }
}

} // namespace tessel
