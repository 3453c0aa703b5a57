#pragma once

#include "tessel/base/Log.h"

namespace cc {

/// An id that cannot be mixed up with ids of another kind. -1 is the invalid id.
template <class Kind, class Value>
class IDBaseT {
public:
    static constexpr Value INVALID = -1;

    IDBaseT() = default;
    explicit IDBaseT(Value value) : value(value) {}

    bool isValid() const { return value != INVALID; }

    Value getValue() const {
        if (!isValid()) {
            tessel::log("InvalidValue Used");
        }
        return value;
    }

    bool operator==(const IDBaseT&) const = default;

private:
    Value value = INVALID;
};

} // namespace cc
