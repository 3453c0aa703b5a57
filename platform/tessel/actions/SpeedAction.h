#pragma once

#include "tessel/actions/Action.h"
#include "tessel/base/Ref.h"

namespace tessel {

/// Runs another action faster or slower. The speed may change while it runs.
class SpeedAction : public Action {
public:
    /// Null for a null action.
    static SpeedAction* create(Action* inner, float speed);

    float getSpeed() const { return speed; }
    void setSpeed(float value) { speed = value; }

    SpeedAction* clone() const override;
    void startWithTarget(Node* node) override;
    void step(float seconds) override;
    bool isDone() const override;
    void stop() override;

private:
    SpeedAction(Action* inner, float speed) : inner(inner), speed(speed) {}

    Ref<Action> inner;
    float speed;
};

} // namespace tessel
