#pragma once

#include "tessel/base/Object.h"
#include "tessel/base/Ref.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tessel {

class Action;
class Node;

/// Runs actions on nodes: node by node in the order of their first action, and each node's in the order of adding.
/// It keeps a node alive while the node has actions, but lets go of a paused node that nothing else holds. Every
/// operation is allowed from inside an action; an action added during a tick takes its first step in the next one.
class ActionManager : public Object {
public:
    static ActionManager* create();
    ActionManager();
    ~ActionManager() override;

    /// Starts the action; does nothing when either is null.
    void addAction(Action* action, Node* target, bool paused);

    /// Removing stops an action. One that removes itself still finishes the step it is in.
    void removeAction(Action* action);
    /// Removes the first action with the tag.
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    /// Pauses the actions that the node has now; later ones are not affected.
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    /// One tick.
    void update(float seconds);

private:
    struct Run;
    struct Track;

    Track* find(const Node* target) const;
    template <class Predicate>
    void removeWhere(Track* track, Predicate matches);
    void dropIfIdle(Track& track);
    void setPaused(const Node* target, bool paused);
    void advance(Track& track, float seconds);
    void sweep();

    std::vector<std::unique_ptr<Track>> tracks;
    std::unordered_map<const Node*, Track*> tracksByNode;
    unsigned long tick = 0;
    Action* stepping = nullptr;
    bool stopAfterStep = false;
    /// How many loops over the tracks are under way; tracks are only taken out when there is none.
    int loops = 0;
};

} // namespace tessel
