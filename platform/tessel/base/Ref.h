#pragma once

#include "tessel/base/Object.h"

#include <utility>

namespace tessel {

/// Holds one reference to an `Object`. It converts from and to a plain pointer, so compare it as one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object(object) {
        if (object)
            object->retain();
    }
    Ref(const Ref& other) : Ref(other.object) {}
    Ref(Ref&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& other) requires std::is_convertible_v<U*, T*> : Ref(other.get()) {}
    ~Ref() {
        if (object)
            object->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    /// Takes over the reference that a new object starts with.
    static Ref adopt(T* object) {
        Ref ref;
        ref.object = object;
        return ref;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    operator T*() const { return object; }
    void reset() { *this = nullptr; }

private:
    T* object = nullptr;
};

/// A new object that only the returned reference holds.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

} // namespace tessel
