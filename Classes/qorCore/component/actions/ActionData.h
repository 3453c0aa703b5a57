#pragma once

#include "tessel/base/Color.h"
#include "tessel/base/Geometry.h"

#include <string>
#include <vector>

// The records of the editor's action file.
namespace cc {

/// One action type of the editor's catalogue.
struct SourceActionType {
    std::string name;
    std::vector<int> parameterKinds;

    /// The kind of a parameter; -1 beyond the list.
    int operator[](int position) const;
};

/// One node of an action tree.
struct ActionData {
    int sourceType = -1;
    bool top = false;            ///< The root of a control action.
    std::vector<int> parameters; ///< Indices into the pool of each parameter's kind.
    std::vector<ActionData> children;
};

/// One editor action: a tree, and optionally the state that the node is given before the tree runs.
struct ControlActionData {
    bool hasInitialData = false;
    tessel::Vec2 offset{0, 0};
    tessel::Vec2 scale{1, 1};
    tessel::Vec3 rotation{0, 0, 0};
    tessel::Color4B color{255, 255, 255, 255};
    ActionData action;
};

} // namespace cc
