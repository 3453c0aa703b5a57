#pragma once

#include "qorCore/component/base/CreateSimpleT.h"

#include <cstddef>
#include <new>
#include <utility>

namespace cc {

/// Storage from the global `operator new`, filled with zeros.
void* allocateZeroed(std::size_t size);

/// Like `CreateSimpleT`, but the object is built in cleared storage, so a member that no constructor sets is zero.
template <class T, class Base>
class CreateT : public Base {
public:
    /// Null when `init()` fails.
    template <class... Args>
    static T* create(Args&&... args) {
        T* object = ::new (allocateZeroed(sizeof(T))) T(std::forward<Args>(args)...);
        return autoreleaseIf(object, object->init());
    }

protected:
    CreateT() = default;

    template <class First, class... Rest>
    explicit CreateT(First&& first, Rest&&... rest) : Base(std::forward<First>(first), std::forward<Rest>(rest)...) {}
};

} // namespace cc
