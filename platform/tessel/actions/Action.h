#pragma once

#include "tessel/base/Object.h"

#include <limits>

namespace tessel {

class Node;

/// Something that happens to a node over time. An action manager starts it once, steps it every tick until it is
/// done, and then stops it. One action runs on one node at a time; clone it for another.
class Action : public Object {
public:
    /// Every other number, 0 and the negative ones included, is a tag.
    static constexpr int NO_TAG = std::numeric_limits<int>::min();

    /// A new, untagged action that does the same, or null for a kind that cannot be copied.
    virtual Action* clone() const { return nullptr; }

    virtual void startWithTarget(Node* node) { target = node; }
    /// Advances by one tick of `seconds`.
    virtual void step(float seconds) = 0;
    /// Shows the state at a progress from 0 to 1; an ease may overshoot both ends.
    virtual void update(float /*progress*/) {}
    virtual bool isDone() const = 0;
    /// Called once per run, whether the action ended by itself or was removed.
    virtual void stop() { target = nullptr; }

    /// Null unless running.
    Node* getTarget() const { return target; }
    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }

protected:
    Action() = default;
    /// A copy is untagged and not running.
    Action(const Action&) : Object() {}

    Node* target = nullptr;

private:
    int tag = NO_TAG;
};

/// An action with a duration, which can therefore be a part of a sequence, a spawn, a repeat or an ease. These drive
/// their parts by duration and `update`, never by `step`.
class FiniteTimeAction : public Action {
public:
    FiniteTimeAction* clone() const override { return nullptr; }

    float getDuration() const { return duration; }
    /// Anything but a positive number of seconds counts as 0.
    void setDuration(float seconds) { duration = seconds > 0 ? seconds : 0; }

protected:
    explicit FiniteTimeAction(float seconds = 0) { setDuration(seconds); }

private:
    float duration = 0;
};

/// An action that lasts a number of seconds; subclasses give `update`. N ticks of 1/60 s end an action of N/60 s,
/// and one without a duration ends, at progress 1, on its first tick.
class IntervalAction : public FiniteTimeAction {
public:
    IntervalAction* clone() const override { return nullptr; }
    void startWithTarget(Node* node) override;
    void step(float seconds) override;
    bool isDone() const override { return done; }

    float getElapsed() const { return static_cast<float>(elapsed); }

protected:
    explicit IntervalAction(float seconds = 0) : FiniteTimeAction(seconds) {}

    /// Two moments of this action that are closer than this many seconds differ only by rounding.
    float tolerance() const;

private:
    double elapsed = 0;
    bool done = false;
};

/// An action without a duration; subclasses give `execute`, which runs once per start.
class InstantAction : public FiniteTimeAction {
public:
    InstantAction* clone() const override { return nullptr; }
    void startWithTarget(Node* node) override;
    void step(float seconds) final;
    void update(float progress) final;
    bool isDone() const final { return done; }

    /// Does the work now. A call action allows this without having been started.
    virtual void execute() = 0;

private:
    bool done = false;
};

} // namespace tessel
