#pragma once

#include "tessel/actions/Action.h"
#include "tessel/base/Ref.h"
#include "tessel/scene/Node.h"

namespace qor {

/// Keeps its node at another node's place in the world, and removes it once that one has lost its parent.
class FollowThis : public tessel::Action {
public:
    static FollowThis* create(tessel::Node* followed, const tessel::Vec2& offset);

    void step(float seconds) override;
    bool isDone() const override { return !followed->getParent(); }

private:
    FollowThis(tessel::Node* followed, const tessel::Vec2& offset) : followed(followed), offset(offset) {}

    tessel::Ref<tessel::Node> followed;
    tessel::Vec2 offset;
};

} // namespace qor
