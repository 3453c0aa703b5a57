#pragma once

#include "qorCore/component/particles/ExtendParticleData.h"
#include "tessel/base/Geometry.h"

namespace cc {

/// Three numbers, each drawn anew within its variance whenever a path is built.
struct VariedVector {
    tessel::Vec3 value{0, 0, 0};
    tessel::Vec3 variance{0, 0, 0};
};

/// One leg of a path: a move, and what changes during it.
struct PathPointData {
    enum MoveType { Straight, Bezier };

    struct Change {
        bool relative = false;
        bool enabled = false;
        int ease = 0;
        VariedVector amount;
    };

    /// Any other type does not move.
    int moveType = Straight;
    float duration = 0;
    float durationVar = 0;
    int moveEase = 0;
    VariedVector target;
    VariedVector control1;
    VariedVector control2;
    Change rotate;
    Change scale;
    Change skew;
    std::vector<EventData> events;

    /// Reads the 47 values before the events, which the file and the text form hold in the same order.
    /// `source` has `whole()`, `decimal()` and `flag()`.
    template <class Source>
    void readValues(Source& source) {
        moveType = source.whole();
        duration = source.decimal();
        durationVar = source.decimal();
        moveEase = source.whole();
        for (VariedVector* vector : {&target, &control1, &control2})
            readVaried(source, *vector);
        for (Change* change : {&rotate, &scale, &skew}) {
            change->relative = source.flag();
            change->enabled = source.flag();
            change->ease = source.whole();
            readVaried(source, change->amount, change == &skew ? 2 : 3);
        }
    }

    template <class Source>
    static void readVaried(Source& source, VariedVector& vector, int axes = 3) {
        for (tessel::Vec3* numbers : {&vector.value, &vector.variance})
            for (int axis = 0; axis < axes; ++axis)
                (*numbers)[axis] = source.decimal();
    }
};

/// The way that a particle group, layer or emitter travels.
struct PathData {
    /// Replaces the points with those of the editor's text form. Malformed points are left out.
    void parseStringToPathPointData(const std::string& text);

    std::string name;
    bool repeatForever = false;
    int repeatCount = 0;
    /// Every pass draws its values anew.
    bool rebuildEachPass = false;
    VariedVector offset;
    int ease = 0;
    std::vector<PathPointData> points;
};

} // namespace cc
