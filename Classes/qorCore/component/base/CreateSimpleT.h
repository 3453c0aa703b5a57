#pragma once

#include <utility>

namespace cc {

/// Hands a new object to the engine's reference counting when it is `usable`; otherwise destroys it and gives null.
template <class T>
T* autoreleaseIf(T* object, bool usable) {
    if (!usable) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

/// Gives `T` a `create` that constructs it, runs its `init()` and autoreleases it. Both must be public.
/// Arguments given to this template's constructor go on to that of `Base`.
template <class T, class Base>
class CreateSimpleT : public Base {
public:
    /// Null when `init()` fails.
    template <class... Args>
    static T* create(Args&&... args) {
        T* object = new T(std::forward<Args>(args)...);
        return autoreleaseIf(object, object->init());
    }

protected:
    CreateSimpleT() = default;

    template <class First, class... Rest>
    explicit CreateSimpleT(First&& first, Rest&&... rest)
        : Base(std::forward<First>(first), std::forward<Rest>(rest)...) {}
};

} // namespace cc
