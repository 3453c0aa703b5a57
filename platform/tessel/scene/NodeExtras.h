#pragma once

#include "tessel/events/EventListener.h"
#include "tessel/render/ProgramState.h"
#include "tessel/scene/Component.h"
#include "tessel/scene/Node.h"

#include <optional>

namespace tessel {

/// The parts of a node that are made on first need, which keeps a bullet small. For Node's own sources.
struct Node::Extras {
    std::string name;
    std::optional<Mat4> additionalTransform;
    Ref<ProgramState> programState;
    std::vector<Ref<Component>> components;
    std::vector<Ref<EventListener>> listeners;
};

} // namespace tessel
