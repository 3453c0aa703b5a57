/*
 * Steps the actions of nodes once per tick. A vector of tracks fixes the order and a map leads
 * from a node to its track. While the `loops` counter is above zero, removal merely empties slots
 * and tracks stay where they are; the outermost update() or removeAllActions() then calls sweep()
 * to compact the lists. An action removed during its own step is not stopped there: removeWhere()
 * sets `stopAfterStep`, and advance() stops it once the step returns.
 */
#include "tessel/actions/ActionManager.h"

#include "tessel/actions/Action.h"
#include "tessel/scene/Node.h"

#include <algorithm>
#include <utility>

namespace tessel {

/// One action on one node. Removing only empties `action`, so that loops over the runs stay valid.
struct ActionManager::Run {
    Ref<Action> action;
    unsigned long addedAtTick = 0;
    bool paused = false;
};

/// The actions of one node.
struct ActionManager::Track {
    Ref<Node> node;
    std::vector<Run> runs;

    // A count of one means that the track's own reference is the last. It needs a node, so sweep()
    // tests for empty runs first.
    bool isAbandoned() const { return node->getReferenceCount() == 1 && std::ranges::all_of(runs, &Run::paused); }
};

ActionManager* ActionManager::create() {
    return autoreleased(new ActionManager);
}

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    tracksByNode.clear();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target)
        return;
    Track*& track = tracksByNode[target];
    if (!track) {
        track = tracks.emplace_back(std::make_unique<Track>()).get();
        track->node = target;
    }
    // The stamp makes advance() skip the run for the rest of this tick.
    track->runs.push_back({action, tick, paused});
    // An action that removes itself and is added again within its step has just been restarted, so
    // the stop still pending from the removal must not reach it.
    if (action == stepping)
        stopAfterStep = false;
    action->startWithTarget(target);
}

ActionManager::Track* ActionManager::find(const Node* target) const {
    const auto found = tracksByNode.find(target);
    return found == tracksByNode.end() ? nullptr : found->second;
}

template <class Predicate>
void ActionManager::removeWhere(Track* track, Predicate matches) {
    if (!track)
        return;
    // Holds off sweep() and dropIfIdle() in nested calls, as stop() may run code that removes more
    // actions. The count is taken beforehand, so actions added by such code stay.
    ++loops;
    for (std::size_t i = 0, count = track->runs.size(); i < count; ++i) {
        if (!track->runs[i].action || !matches(track->runs[i].action.get()))
            continue;
        // The slot is emptied before stop(), so a nested removal cannot find the action again,
        // while the local reference keeps it alive.
        const Ref<Action> action = std::exchange(track->runs[i].action, nullptr);
        if (action.get() == stepping)
            stopAfterStep = true;
        else
            action->stop();
    }
    --loops;
    dropIfIdle(*track);
}

/// Lets go of a node without actions at once, so that removing it from the tree can destroy it.
void ActionManager::dropIfIdle(Track& track) {
    const bool inUse = loops > 0 || std::ranges::any_of(track.runs, [](const Run& run) { return !!run.action; });
    if (inUse || !track.node)
        return;
    // The track itself stays in `tracks`, empty and without a node, until the next sweep. If the
    // node gets an action before that, addAction() makes a new track at the end.
    tracksByNode.erase(track.node.get());
    track.runs.clear();
    // The caller may well be a method of the node, which therefore has to outlive this call.
    if (track.node->getReferenceCount() == 1)
        keepUntilFrameEnd(track.node);
    track.node = nullptr;
}

void ActionManager::removeAction(Action* action) {
    if (action)
        removeWhere(find(action->getTarget()), [action](const Action* other) { return other == action; });
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    // Matches the action found rather than the tag, so others with the same tag go on.
    if (const Action* action = getActionByTag(tag, target))
        removeWhere(find(target), [action](const Action* other) { return other == action; });
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    removeWhere(find(target), [tag](const Action* action) { return action->getTag() == tag; });
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    removeWhere(find(target), [](const Action*) { return true; });
}

void ActionManager::removeAllActions() {
    ++loops;
    // The size is read each time round, so a track that a stop() adds is visited too.
    for (std::size_t i = 0; i < tracks.size(); ++i)
        removeWhere(tracks[i].get(), [](const Action*) { return true; });
    --loops;
    sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Track* track = find(target))
        for (const Run& run : track->runs)
            if (run.action && run.action->getTag() == tag)
                return run.action;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Track* track = find(target);
    return track ? std::ranges::count_if(track->runs, [](const Run& run) { return !!run.action; }) : 0;
}

void ActionManager::pauseTarget(const Node* target) {
    setPaused(target, true);
}

void ActionManager::resumeTarget(const Node* target) {
    setPaused(target, false);
}

void ActionManager::setPaused(const Node* target, bool paused) {
    if (Track* track = find(target))
        for (Run& run : track->runs)
            run.paused = paused;
}

void ActionManager::update(float seconds) {
    const Ref<ActionManager> keepAlive = this;
    ++tick;
    ++loops;
    // Tracks are held by pointer, so the reference given to advance() survives growth of the
    // vector in mid-step.
    for (std::size_t i = 0; i < tracks.size(); ++i)
        advance(*tracks[i], seconds);
    --loops;
    sweep();
}

void ActionManager::advance(Track& track, float seconds) {
    for (std::size_t i = 0; i < track.runs.size(); ++i) {
        if (!track.runs[i].action || track.runs[i].paused || track.runs[i].addedAtTick == tick)
            continue;
        // Keeps the action alive if its own step removes it.
        const Ref<Action> action = track.runs[i].action;
        stepping = action;
        stopAfterStep = false;
        action->step(seconds);
        stepping = nullptr;
        // An empty slot means that the step removed the action, and `stopAfterStep` already says
        // whether to stop it.
        if (track.runs[i].action && action->isDone()) {
            track.runs[i].action = nullptr;
            stopAfterStep = true;
        }
        if (stopAfterStep)
            action->stop();
    }
}

void ActionManager::sweep() {
    if (loops > 0)
        return;
    // Destroying a node calls back into this manager, so the tracks die only once the lists are in order.
    std::vector<std::unique_ptr<Track>> finished;
    for (std::unique_ptr<Track>& track : tracks) {
        std::erase_if(track->runs, [](const Run& run) { return !run.action; });
        if (track->runs.empty() || track->isAbandoned()) {
            // A track let go by dropIfIdle() has a null node; addAction() accepts no null key, so
            // nothing is erased for it.
            tracksByNode.erase(track->node.get());
            finished.push_back(std::move(track));
        }
    }
    std::erase(tracks, nullptr);
}

} // namespace tessel
