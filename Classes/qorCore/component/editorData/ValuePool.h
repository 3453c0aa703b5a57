#pragma once

#include "qorCore/component/base/Lookup.h"

#include <functional>
#include <map>
#include <vector>

namespace cc {

/// Stores each distinct value of a data file once. Indices count from 0 in order of first appearance.
template <class T, class Less = std::less<T>>
class ValuePool {
public:
    /// The index of `value`, which is added when it is new.
    int add(const T& value) {
        const auto [entry, isNew] = indices.try_emplace(value, static_cast<int>(values.size()));
        if (isNew) {
            values.push_back(value);
        }
        return entry->second;
    }

    /// A zero or empty value when there is no such index.
    const T& get(int index) const { return orEmpty(findAt(values, index)); }

    /// Null when there is no such index.
    const T* find(int index) const { return findAt(values, index); }

    /// Frees what only `add` needs.
    void finishReading() { indices.clear(); }

private:
    std::vector<T> values;
    std::map<T, int, Less> indices;
};

} // namespace cc
