#pragma once

#include "tessel/actions/Action.h"
#include "tessel/base/Ref.h"
#include "tessel/scene/Node.h"

namespace qor {

/// Chases another node of the same parent and reaches it on time, wherever it moves meanwhile.
class MoveToTarget : public tessel::IntervalAction {
public:
    static MoveToTarget* create(float seconds, tessel::Node* chased);

    void startWithTarget(tessel::Node* node) override;
    void update(float progress) override;

private:
    MoveToTarget(float seconds, tessel::Node* chased) : IntervalAction(seconds), chased(chased) {}

    tessel::Ref<tessel::Node> chased;
    float lastProgress = 0;
};

} // namespace qor
