#pragma once

#include "tessel/base/Geometry.h"

namespace qor {

/// Which scene of level objects is loaded: a tall strip whose objects count their y downward from its top.
class ScenesM {
public:
    static constexpr int WIDTH = 1440;
    static constexpr int HEIGHT = 19200;

    /// Replaces the scene that the scene data manager holds.
    void load(int id);

    int getId() const { return sceneId; }
    /// In the scene node's space.
    tessel::Vec2 getPosition(int object) const;

private:
    int sceneId = 0;
};

} // namespace qor
