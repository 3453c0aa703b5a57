#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "tessel/actions/Action.h"
#include "tessel/base/Geometry.h"

/// Jitters a node about where it stands, and puts it back at the end. The frequency is jitters a second; at 0 or
/// below, every update is one.
class Shake : public cc::CreateSimpleT<Shake, tessel::IntervalAction> {
public:
    Shake(float seconds, float strength) : Shake(seconds, strength, strength) {}
    Shake(float seconds, float strengthX, float strengthY, float frequency = -1);

    bool init() const { return true; }
    bool initWithDuration(float seconds, float strengthX, float strengthY, float jittersPerSecond);

    Shake* clone() const override { return create(getDuration(), strength.x, strength.y, frequency); }
    Shake* reverse() const { return create(getDuration(), -strength.x, -strength.y, frequency); }
    void startWithTarget(tessel::Node* node) override;
    void update(float progress) override;
    void stop() override;

private:
    tessel::Vec2 start{0, 0};
    tessel::Vec2 strength{0, 0};
    float frequency = 0;
    // These three count in progress, 0 to 1.
    float interval = 0;
    float sinceJitter = 0;
    float lastProgress = 0;
};
