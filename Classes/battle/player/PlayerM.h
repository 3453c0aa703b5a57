#pragma once

#include "qorCore/component/base/SingletonT.h"

#include <vector>

/// What is remembered of the player's plane outside the plane itself: which one is flying, and what the last one to
/// die was, so that a revive can bring it back.
class PlayerM : public cc::SingletonT<PlayerM> {
public:
    /// Plane ids in rising order.
    static std::vector<int> getUnLockPlane();
    static std::vector<int> getLockPlane();

    int currentPlane = 0;
    int savedPlane = 0;
    int savedFireLevel = 0;
};
