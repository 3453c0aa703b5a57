// The actions that are made of other actions.

#include "tessel/actions/Actions.h"

#include "tessel/base/Ref.h"
#include "tessel/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessel::actions {
namespace {

/// Plays parts that each have their place on one line of time: end to end for a sequence, all from 0 for a spawn.
class Timeline final : public IntervalAction {
public:
    // Parts of 1, 0.5 and 2 seconds begin at 0, 1 and 1.5 in a sequence, which lasts 3.5; in a
    // spawn they begin at 0 and the length is 2. The sum is kept in double so that many short
    // parts do not pile up rounding errors.
    Timeline(const std::vector<FiniteTimeAction*>& actions, bool together) : together(together) {
        double length = 0;
        for (FiniteTimeAction* action : actions) {
            if (!action)
                continue;
            const double begin = together ? 0 : length;
            parts.push_back({action, static_cast<float>(begin)});
            length = std::max(length, begin + action->getDuration());
        }
        setDuration(static_cast<float>(length));
    }

    // One part that cannot be cloned makes the whole clone null, since the constructor would
    // silently leave it out.
    IntervalAction* clone() const override {
        std::vector<FiniteTimeAction*> copies;
        for (const Part& part : parts)
            if (!copies.emplace_back(part.action->clone()))
                return nullptr;
        return autoreleased(new Timeline(copies, together));
    }

    // A spawn begins its parts here. Those of a sequence wait for their turn, so that each starts
    // from the state in which the one before left the node.
    void startWithTarget(Node* node) override {
        IntervalAction::startWithTarget(node);
        ++starts;
        for (Part& part : parts) {
            part.state = State::Waiting;
            if (together)
                begin(part);
        }
    }

    // In a sequence the first part that is not over ends the pass, and a long frame may finish
    // several parts in order. After a restart by a callback the old progress no longer applies, so
    // the loop is left.
    void update(float progress) override {
        const unsigned run = starts;
        for (Part& part : parts) {
            const bool over = part.state == State::Over || play(part, progress * getDuration());
            if (starts != run || (!over && !together))
                return;
        }
    }

    // Waiting parts were never started and finished ones were stopped by end(), so neither is
    // stopped here.
    void stop() override {
        for (Part& part : parts)
            if (part.state == State::Running)
                end(part);
        IntervalAction::stop();
    }

private:
    enum class State { Waiting, Running, Over };

    struct Part {
        Ref<FiniteTimeAction> action;
        float begin = 0;
        State state = State::Waiting;
    };

    void begin(Part& part) {
        part.state = State::Running;
        part.action->startWithTarget(target);
    }

    static void end(Part& part) {
        part.state = State::Over;
        part.action->stop();
    }

    /// Brings a part to a moment of the timeline, and tells whether it is over.
    bool play(Part& part, float time) {
        if (part.state == State::Waiting)
            begin(part);
        const float length = part.action->getDuration();
        const float local = time - part.begin;
        // An ease may swing past either end and come back, so the parts at the ends follow it beyond 0 and 1.
        const bool closes =
            length > 0 && part.begin + length >= getDuration() - tolerance() && (together || &part == &parts.back());
        // A part without length is over as soon as its turn comes. With parts of 1 and 2 seconds
        // at time 1.5, the first gets 1 and ends, and the second begins and gets 0.5 / 2 = 0.25.
        const bool reached = length == 0 || local >= length - tolerance();
        if (reached && !closes) {
            part.action->update(1);
            // The update may have run a callback that stopped this timeline and so ended the part
            // already.
            if (part.state == State::Running)
                end(part);
            return true;
        }
        // Close to its end a part gets exactly 1; further on, the ratio exceeds 1. Below 0 only
        // parts that begin at 0 follow, as the others would run back into the time of the part
        // before.
        if (reached && local <= length + tolerance())
            part.action->update(1);
        else
            part.action->update(part.begin > 0 ? std::max(0.f, local / length) : local / length);
        return false;
    }

    std::vector<Part> parts;
    bool together;
    /// Tells when a callback has started this very action anew.
    unsigned starts = 0;
};

/// An action around one other, which starts and stops with it.
template <class Base>
class Wrapper : public Base {
public:
    void startWithTarget(Node* node) override {
        Base::startWithTarget(node);
        inner->startWithTarget(node);
    }

    void stop() override {
        inner->stop();
        Base::stop();
    }

protected:
    // The action must not be null; the functions that build wrappers check it first.
    Wrapper(FiniteTimeAction* action, float seconds) : Base(seconds), inner(action) {}

    // Starting anew makes the inner action take the node's present state as its origin: moveBy 10
    // to the right, repeated three times, ends 30 to the right.
    void rewind() {
        inner->stop();
        inner->startWithTarget(this->target);
    }

    Ref<FiniteTimeAction> inner;
};

class Repeat final : public Wrapper<IntervalAction> {
public:
    Repeat(FiniteTimeAction* action, int times)
        : Wrapper(action, action->getDuration() * static_cast<float>(times)), times(times) {}

    IntervalAction* clone() const override { return repeat(inner->clone(), times); }

    void startWithTarget(Node* node) override {
        Wrapper::startWithTarget(node);
        pass = 0;
    }

    // With 3 times and progress 0.5, `passes` is 1.5: the first pass is finished and rewound, and
    // the second gets 0.5. The loop never closes the last pass, which thus can follow an ease
    // beyond 1 and is ended by stop().
    void update(float progress) override {
        const double passes = static_cast<double>(progress) * times;
        // The tolerance measured in passes, so that a frame just short of a boundary counts as
        // having reached it.
        const double slack = inner->getDuration() > 0 ? tolerance() / inner->getDuration() : 0;
        // Never moves back. For 50,000 times at progress 1 it jumps to pass 40,000, which leaves
        // 10,000 to play.
        pass = static_cast<int>(std::max<double>(pass, std::min<double>(passes, times) - MOST_PASSES_AT_ONCE));
        while (pass + 1 < times && passes + slack >= pass + 1) {
            ++pass;
            inner->update(1);
            rewind();
        }
        const auto local = static_cast<float>(passes - pass);
        inner->update(pass > 0 ? std::max(0.f, local) : local);
    }

private:
    /// Passes beyond these are skipped, so that a huge count of an action without length cannot stall a frame.
    static constexpr int MOST_PASSES_AT_ONCE = 10'000;

    int times;
    int pass = 0;
};

class RepeatForever final : public Wrapper<FiniteTimeAction> {
public:
    explicit RepeatForever(FiniteTimeAction* action) : Wrapper(action, 0) {}

    FiniteTimeAction* clone() const override { return repeatForever(inner->clone()); }
    bool isDone() const override { return false; }

    void startWithTarget(Node* node) override {
        Wrapper::startWithTarget(node);
        handedOver = false;
    }

    void step(float seconds) override {
        inner->step(seconds);
        if (!inner->isDone())
            return;
        // The time left over belongs to the next pass, or a loop would run slow.
        const auto* timed = dynamic_cast<const IntervalAction*>(inner.get());
        const float length = inner->getDuration();
        // Stays 0 for an inner action without length, which therefore runs once per step and never
        // becomes the divisor of fmod().
        const float leftOver = timed && length > 0 ? timed->getElapsed() - length : 0;
        rewind();
        if (leftOver > SMALLEST_STEP) {
            // Whole passes within the remainder are skipped: with a length of 1 and 2.3 elapsed,
            // 1.3 is left over and the new pass gets 0.3.
            inner->step(std::fmod(leftOver, length));
            if (inner->isDone())
                rewind();
        }
    }

    // A composite drives its parts through update() instead of step(), so this is where the loop
    // is handed to the node as a clone. The flag limits that to once per start.
    void update(float) override {
        if (!std::exchange(handedOver, true))
            target->runAction(clone());
    }

private:
    static constexpr float SMALLEST_STEP = 1e-5f;

    bool handedOver = false;
};

class Ease final : public Wrapper<IntervalAction> {
public:
    Ease(FiniteTimeAction* action, Easing easing, float rate)
        : Wrapper(action, action->getDuration()), easing(easing), rate(rate) {}

    IntervalAction* clone() const override { return ease(inner->clone(), easing, rate); }
    // Some curves leave the range from 0 to 1, and the inner action gets those values unclamped.
    void update(float progress) override { inner->update(applyEasing(easing, progress, rate)); }

private:
    Easing easing;
    float rate;
};

class Delay final : public IntervalAction {
public:
    explicit Delay(float seconds) : IntervalAction(seconds) {}

    IntervalAction* clone() const override { return delay(getDuration()); }
};

} // namespace

// A list that is empty or holds only nulls gives an action of length 0, not null.
IntervalAction* sequence(const std::vector<FiniteTimeAction*>& parts) {
    return autoreleased(new Timeline(parts, false));
}

IntervalAction* spawn(const std::vector<FiniteTimeAction*>& parts) {
    return autoreleased(new Timeline(parts, true));
}

IntervalAction* repeat(FiniteTimeAction* action, int times) {
    if (!action)
        return nullptr;
    // No repetitions still give a valid action that takes no time, so null remains the sign of a
    // null argument.
    return times > 0 ? autoreleased(new Repeat(action, times)) : delay(0);
}

FiniteTimeAction* repeatForever(FiniteTimeAction* action) {
    return action ? autoreleased(new RepeatForever(action)) : nullptr;
}

IntervalAction* ease(FiniteTimeAction* action, Easing easing, float rate) {
    return action ? autoreleased(new Ease(action, easing, rate)) : nullptr;
}

IntervalAction* delay(float seconds) {
    return autoreleased(new Delay(seconds));
}

} // namespace tessel::actions
