/*
 * Works out row positions by arithmetic from the default length, with a correction for each
 * special row. Look-ups by distance are binary searches over getRowEnd(), so they need row ends
 * that do not decrease as the index grows.
 */
#include "qorCore/component/ui/PooledListGeometry.h"

#include "qorCore/component/base/Lookup.h"

#include <algorithm>

namespace cc {
namespace {

constexpr float POSITION_TOLERANCE = 0.1f;

} // namespace

float PooledListGeometry::getRowLength(int index) const {
    return valueOr(findIn(specialLengths, index), defaultLength);
}

float PooledListGeometry::getRowEnd(int index) const {
    // With margin 10, default length 100 and a length of 150 for row 1, row 1 ends at 2 * 110 + 50
    // = 270.
    float end = (static_cast<float>(index) + 1) * (margin + defaultLength);
    for (auto row = specialLengths.begin(); row != specialLengths.end() && row->first <= index; ++row) {
        end += row->second - defaultLength;
    }
    return end;
}

float PooledListGeometry::getLength() const {
    return count > 0 ? getRowEnd(count - 1) - margin : 0;
}

int PooledListGeometry::findRowEndingAt(float distance) const {
    const int row = findFirstRowEndingAfter(distance - POSITION_TOLERANCE);
    return row < count && getRowEnd(row) <= distance + POSITION_TOLERANCE ? row : 0;
}

PooledListGeometry::Range PooledListGeometry::findRowsBetween(float from, float to) const {
    const int lastRow = std::max(count - 1, 0);
    const int first = std::min(findFirstRowEndingAfter(from), lastRow);
    // The tolerance makes a row that ends at `to` the last one, not the row after it. `first` is
    // at most lastRow, as std::clamp requires; an empty list gives {0, 0}.
    return {first, std::clamp(findFirstRowEndingAfter(to - POSITION_TOLERANCE), first, lastRow)};
}

int PooledListGeometry::findFirstRowEndingAfter(float distance) const {
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (getRowEnd(middle) > distance) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

} // namespace cc
