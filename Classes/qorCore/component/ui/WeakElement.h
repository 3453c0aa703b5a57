#pragma once

#include <memory>

namespace cc {

/// Points at a UI element without keeping it alive, and reads as null once the element is destroyed.
template <class T>
class WeakElement {
public:
    WeakElement() = default;
    WeakElement(T* element) : element(element) {
        if (element) {
            lifeToken = element->getLifeToken();
        }
    }

    T* get() const { return lifeToken.expired() ? nullptr : element; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* element = nullptr;
    std::weak_ptr<const void> lifeToken;
};

} // namespace cc
