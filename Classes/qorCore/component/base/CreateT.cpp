#include "qorCore/component/base/CreateT.h"

#include <cstring>

namespace cc {

// Out of line, because a compiler that sees a constructor follow may drop the clearing as a dead store.
[[gnu::noinline]] void* allocateZeroed(std::size_t size) {
    return std::memset(::operator new(size), 0, size);
}

} // namespace cc
