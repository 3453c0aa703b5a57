#pragma once

#include <cstdint>
#include <iterator>
#include <type_traits>

// Look-ups by an index or key that comes from a file or a caller, and so may name nothing.
namespace cc {

template <class List>
bool hasIndex(const List& list, std::int64_t index) {
    return index >= 0 && index < std::ssize(list);
}

/// Null when `index` is out of range.
template <class List>
auto* findAt(List& list, std::int64_t index) {
    return hasIndex(list, index) ? &list[index] : nullptr;
}

/// Null when the map has no such key.
template <class Map, class Key>
auto* findIn(Map& map, const Key& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry->second;
}

template <class T>
T valueOr(const T* found, std::type_identity_t<T> miss) {
    return found ? *found : miss;
}

/// What was found, or one shared zero or empty value that lives until exit.
template <class T>
const T& orEmpty(const T* found) {
    static const T empty{};
    return found ? *found : empty;
}

} // namespace cc
