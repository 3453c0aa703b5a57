#pragma once

#include "tessel/base/Ref.h"

#include <unordered_map>
#include <vector>

namespace qor {

/// What the battle's pools share: it holds a reference to each of its objects and knows which are free and which in
/// use. Taking and giving back cost constant time, and no order depends on an address.
template <class T>
class ObjectPool {
public:
    using Objects = std::vector<tessel::Ref<T>>;

    /// Ignores null.
    void addFree(T* object) {
        if (object)
            free.emplace_back(object);
    }

    /// The object that became free last, or null.
    T* take() {
        if (free.empty())
            return nullptr;
        places[free.back()] = used.size();
        used.push_back(std::move(free.back()));
        free.pop_back();
        return used.back();
    }

    /// False, and nothing happens, for an object that is not in use.
    bool giveBack(T* object) {
        const auto found = places.find(object);
        if (found == places.end() || found->second == NOT_IN_USE)
            return false;
        places.find(used.back())->second = found->second;
        std::swap(used[found->second], used.back());
        found->second = NOT_IN_USE;
        free.push_back(std::move(used.back()));
        used.pop_back();
        return true;
    }

    /// The object lives at least until the frame ends.
    void forget(T* object) {
        tessel::keepUntilFrameEnd(object);
        giveBack(object);
        std::erase_if(free, [object](const auto& held) { return held.get() == object; });
        places.erase(object);
    }

    /// Takes every object off its parent and back, and then resets all of them.
    template <class Reset>
    void recallAll(Reset reset) {
        for (const auto& object : Objects(used)) {
            object->removeFromParent();
            giveBack(object);
        }
        for (const auto& object : free)
            reset(*object);
    }

    const Objects& freeObjects() const { return free; }
    const Objects& usedObjects() const { return used; }

private:
    static constexpr std::size_t NOT_IN_USE = static_cast<std::size_t>(-1);

    Objects free;
    Objects used;
    /// Where each object is in `used`. Entries stay while an object is free, so that firing allocates nothing.
    std::unordered_map<const T*, std::size_t> places;
};

} // namespace qor
