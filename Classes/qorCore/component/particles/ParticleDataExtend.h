#pragma once

#include <vector>

/// The particles of one emitter: an array for each attribute, with one place for each particle slot.
struct ParticleDataExtend {
    enum Attribute {
        PreviousX,
        PreviousY,
        X,
        Y,
        /// The emitter's origin at the particle's birth.
        StartX,
        StartY,
        /// Red, green, blue and alpha, from 0 to 1. Every "Change" is per second.
        Color,
        ColorChange = Color + 4,
        /// A square particle has only a width.
        Width = ColorChange + 4,
        Height,
        WidthChange,
        HeightChange,
        Rotation,
        RotationChange,
        TimeToLive,
        PreviousTimeToLive,
        LifeAtBirth,
        // The gravity mode.
        DirectionX,
        DirectionY,
        RadialAccel,
        TangentialAccel,
        // The radius mode, in radians.
        Angle,
        AngleChange,
        Radius,
        RadiusChange,
        AttributeCount,
    };

    /// A particle's place in its emitter's dynamic texture.
    struct Cell {
        int cursor = 0;
        int hold = 0;
        /// The entry whose cell is on show; -1 before the first.
        int shown = -1;
    };

    /// Makes room for that many particles, all cleared.
    void init(int capacity) {
        maxCount = capacity;
        values.assign(static_cast<std::size_t>(capacity) * AttributeCount, 0);
        cells.assign(capacity, {});
    }

    void release() { *this = {}; }

    void copyParticle(int to, int from) {
        for (int attribute = 0; attribute < AttributeCount; ++attribute)
            (*this)[attribute][to] = (*this)[attribute][from];
        cells[to] = cells[from];
    }

    float* operator[](int attribute) { return values.data() + attribute * maxCount; }
    const float* operator[](int attribute) const { return values.data() + attribute * maxCount; }

    int maxCount = 0;
    std::vector<Cell> cells;

private:
    std::vector<float> values;
};
