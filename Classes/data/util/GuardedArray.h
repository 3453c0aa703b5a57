#pragma once

#include <array>
#include <cstddef>

/// A fixed list that any index may be used on: outside the list a read gives zero and a write is lost.
/// Levels, planes and bosses are numbered by data files and saves, and the trial flight is level 0.
template <class T, int N>
class GuardedArray {
public:
    static constexpr int size() { return N; }
    static constexpr bool contains(int index) { return index >= 0 && index < N; }

    T& operator[](int index) { return contains(index) ? items[static_cast<std::size_t>(index)] : spare = T{}; }
    T operator[](int index) const { return contains(index) ? items[static_cast<std::size_t>(index)] : T{}; }

    void fill(const T& value) { items.fill(value); }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::array<T, N> items{};
    T spare{};
};
