#pragma once

#include "tessel/actions/Action.h"
#include "tessel/base/Ref.h"
#include "tessel/scene/Sprite.h"

namespace qor {

/// Scrolls a sprite that is one screen wide sideways for ever, with a copy of it filling the gap.
class RollAction : public tessel::Action {
public:
    /// Units a tick, to the left.
    static RollAction* create(float speed);

    void startWithTarget(tessel::Node* node) override;
    void step(float seconds) override;
    bool isDone() const override { return false; }

private:
    explicit RollAction(float speed) : speed(speed) {}

    void wrap(tessel::Node& sprite, const tessel::Node& other) const;

    tessel::Ref<tessel::Sprite> copy;
    float speed;
};

} // namespace qor
