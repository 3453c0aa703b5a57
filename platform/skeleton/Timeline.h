#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <vector>

namespace skeleton {

/// How a value travels from one key to the next.
struct Curve {
    enum class Kind { Linear, Stepped, Bezier };

    Kind kind = Kind::Linear;
    /// The control points of a curve from (0, 0) to (1, 1).
    glm::vec2 first{0, 0};
    glm::vec2 second{1, 1};

    /// The share of the change that is done at a share of the time.
    float progressAt(float time) const;
};

template <class T>
struct Key {
    float time = 0;
    T value{};
    Curve curve;
};

/// The keys of one property of one bone or slot, in rising order of time.
template <class T>
struct Timeline {
    int target = 0;
    std::vector<Key<T>> keys;

    /// The last key at or before `time`; null before the first.
    const Key<T>* keyAt(float time) const {
        const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                            [](float moment, const Key<T>& key) { return moment < key.time; });
        return after == keys.begin() ? nullptr : &*(after - 1);
    }

    /// The value between the keys around `time`; `before` until the first key.
    T valueAt(float time, T before) const {
        const Key<T>* key = keyAt(time);
        if (!key || key == &keys.back())
            return key ? key->value : before;
        const Key<T>& next = *(key + 1);
        const float progress = key->curve.progressAt((time - key->time) / (next.time - key->time));
        return key->value + (next.value - key->value) * progress;
    }
};

} // namespace skeleton
