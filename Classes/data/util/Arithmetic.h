#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qor {

/// The nearest int, so that a counter stops at its end instead of changing sign.
constexpr int saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Cuts the fraction off and stops at the ends of int; not-a-number gives 0.
constexpr int truncateToInt(double value) {
    return value != value ? 0
                          : static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(),
                                                                std::numeric_limits<int>::max()));
}

constexpr int saturatingAdd(int a, int b) {
    return saturate(std::int64_t{a} + b);
}
constexpr int saturatingSubtract(int a, int b) {
    return saturate(std::int64_t{a} - b);
}

/// Sum and difference modulo 2^32, for values that must come back exactly: masks and 32-bit time stamps.
constexpr int wrappingAdd(int a, int b) {
    return static_cast<int>(std::int64_t{a} + b);
}
constexpr int wrappingSubtract(int a, int b) {
    return static_cast<int>(std::int64_t{a} - b);
}

} // namespace qor
