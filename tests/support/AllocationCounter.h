#pragma once

#include <cstddef>

namespace support {

/// Counts this thread's calls of `operator new` from its construction on.
class AllocationCounter {
public:
    AllocationCounter();

    std::size_t count() const;

private:
    std::size_t start;
};

} // namespace support
