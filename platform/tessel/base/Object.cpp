#include "tessel/base/Object.h"

#include <vector>

namespace tessel {

namespace {

/// Never destroyed, so that singletons may still let go of objects while the process exits.
std::vector<const Object*>& pool() {
    static auto* objects = new std::vector<const Object*>;
    return *objects;
}

} // namespace

void Object::autorelease() const {
    pool().push_back(this);
}

void Object::destroy() const {
    // A destructor that briefly holds its own object must not destroy it a second time.
    references = 1 << 30;
    delete this;
}

void drainAutoreleased() {
    // A destructor may autorelease more, so the pool can grow during the walk.
    auto& objects = pool();
    for (std::size_t i = 0; i < objects.size(); ++i)
        objects[i]->release();
    objects.clear();
}

} // namespace tessel
