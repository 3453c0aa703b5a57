#pragma once

#include <memory>
#include <vector>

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

/// The elements that have not been destroyed, in order.
template <class T>
std::vector<T*> stillAlive(const std::vector<WeakElement<T>>& elements) {
    std::vector<T*> alive;
    for (const WeakElement<T>& element : elements) {
        if (element) {
            alive.push_back(element.get());
        }
    }
    return alive;
}

} // namespace cc
