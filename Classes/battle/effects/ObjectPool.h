#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace qor {

/// The bookkeeping that the battle's pools share: which objects are free and which are in use. It owns none of them.
/// Taking and giving back cost constant time, and no order depends on an address.
template <class T>
class ObjectPool {
public:
    void addFree(T* object) { free.push_back(object); }

    /// The object that became free last, or null.
    T* take() {
        if (free.empty())
            return nullptr;
        T* object = free.back();
        free.pop_back();
        places[object] = used.size();
        used.push_back(object);
        return object;
    }

    /// False, and nothing happens, for an object that is not in use.
    bool giveBack(T* object) {
        if (!stopUsing(object))
            return false;
        free.push_back(object);
        return true;
    }

    void forget(T* object) {
        if (!stopUsing(object))
            std::erase(free, object);
        places.erase(object);
    }

    const std::vector<T*>& freeObjects() const { return free; }
    const std::vector<T*>& usedObjects() const { return used; }

    /// Empties the pool and hands over all that it knew.
    std::vector<T*> drain() {
        std::vector<T*> all = std::move(free);
        all.insert(all.end(), used.begin(), used.end());
        *this = {};
        return all;
    }

private:
    static constexpr size_t NOT_IN_USE = static_cast<size_t>(-1);

    bool stopUsing(T* object) {
        auto found = places.find(object);
        if (found == places.end() || found->second == NOT_IN_USE)
            return false;
        T* last = used.back();
        used[found->second] = last;
        places.find(last)->second = found->second;
        found->second = NOT_IN_USE;
        used.pop_back();
        return true;
    }

    std::vector<T*> free;
    std::vector<T*> used;
    /// Where each object is in `used`. Entries stay while an object is free, so that firing allocates nothing.
    std::unordered_map<T*, size_t> places;
};

} // namespace qor
