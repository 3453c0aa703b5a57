#pragma once

#include <map>

namespace cc {

/// Where the rows of a pooled list lie along its direction, as distances from the list's start. Each row has the
/// margin before it, the first one too. No answer costs more for a longer list than a binary search.
struct PooledListGeometry {
    struct Range {
        int first = 0;
        int last = 0;
    };

    float getRowLength(int index) const;
    /// The distance to the row's far edge.
    float getRowEnd(int index) const;
    /// The rows and the margins between them.
    float getLength() const;
    /// The row whose far edge is there, or 0.
    int findRowEndingAt(float distance) const;
    /// The rows that reach into that stretch, clamped to the list.
    Range findRowsBetween(float from, float to) const;

    int count = 0;
    float margin = 0;
    float defaultLength = 0;
    /// The rows that have a length of their own, by index.
    std::map<int, float> specialLengths;

private:
    /// `count` when there is none.
    int findFirstRowEndingAfter(float distance) const;
};

} // namespace cc
