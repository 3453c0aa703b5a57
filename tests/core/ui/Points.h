/*
 * Compares two points by their distance, so small rounding differences pass within the tolerance,
 * and on failure names both points in the message of the test.
 */
#pragma once

#include "tessel/base/Geometry.h"

#include <gtest/gtest.h>

namespace support {

inline testing::AssertionResult isAt(const tessel::Vec2& actual, const tessel::Vec2& expected,
                                     float tolerance = 0.01f) {
    if (glm::distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                       << expected.y << ")";
}

} // namespace support
