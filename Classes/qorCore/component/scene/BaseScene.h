#pragma once

#include "qorCore/component/base/CreateSimpleT.h"
#include "tessel/scene/Scene.h"

namespace cc {

/// The base of the game's scenes. Making one makes the framework forget the forms and the camera of the one before.
class BaseScene : public CreateSimpleT<BaseScene, tessel::Scene> {
public:
    bool init() override;
};

} // namespace cc
