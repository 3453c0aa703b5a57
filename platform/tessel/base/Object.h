#pragma once

namespace tessel {

/// The base of everything that the engine shares by counting references. A new object has one reference, which its
/// maker hands to `autorelease()`, so it dies at the end of the frame unless something holds it. Engine thread only.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    void retain() const { ++references; }
    void release() const {
        if (--references == 0)
            destroy();
    }
    /// Gives up one reference at the end of the frame.
    void autorelease() const;
    int getReferenceCount() const { return references; }

private:
    void destroy() const;

    mutable int references = 1;
};

/// Releases what was autoreleased. The frame loop calls it at the end of every frame.
void drainAutoreleased();

/// Hands a new object to the frame: `return autoreleased(new Sprite);`.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

/// Keeps an object alive until the frame ends, whoever lets go of it meanwhile.
inline void keepUntilFrameEnd(const Object* object) {
    if (object) {
        object->retain();
        object->autorelease();
    }
}

} // namespace tessel
