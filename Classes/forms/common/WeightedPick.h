#pragma once

#include <optional>
#include <span>

namespace qor {

/// The first row at which the running sum of the weights is at least `roll`; none when they all fall short of it.
template <class WeightOfRow>
std::optional<int> pickByWeight(int rowCount, WeightOfRow weightOf, int roll) {
    long long sum = 0;
    for (int row = 0; row < rowCount; ++row) {
        sum += weightOf(row);
        if (sum >= roll)
            return row;
    }
    return std::nullopt;
}

inline std::optional<int> pickByWeight(std::span<const int> weights, int roll) {
    return pickByWeight(
        static_cast<int>(weights.size()), [weights](int row) { return weights[row]; }, roll);
}

} // namespace qor
