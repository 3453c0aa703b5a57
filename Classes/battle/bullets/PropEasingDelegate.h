#pragma once

#include "tessel/base/Geometry.h"

namespace qor {

/// Something with numbered properties that bullet scripts read, set and ease. `index` is the number of the script
/// group that asks, which selects its own frame counter and variable.
class PropEasingDelegate {
public:
    virtual ~PropEasingDelegate() = default;

    virtual float getProp(int index, short prop) = 0;
    /// Zero for a property without a vector form.
    virtual tessel::Vec2 getPropVec(int index, short prop) = 0;
    /// Only vector properties use `vec`.
    virtual void setProp(int index, short prop, float value, tessel::Vec2 vec) = 0;
};

} // namespace qor
