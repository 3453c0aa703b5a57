#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "tessel/scene/Node.h"

namespace cc {
class Spine;
}

/// Answers every touch of a menu with a ripple, and lets the touch pass.
class effectsLayer : public cc::CreateSimpleT<effectsLayer, tessel::Node> {
public:
    effectsLayer() { creatEffcetLayer(); }

private:
    void creatEffcetLayer();
    void showRipple(tessel::Vec2 place);

    tessel::Node* surface = nullptr;
    /// Made on the first touch.
    cc::Spine* ripple = nullptr;
};
