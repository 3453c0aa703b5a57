/*
 * Moves a bounded cursor over bytes, with each read passing through `take`.
 */
#include "qorCore/component/base/BigEndianReader.h"

#include <algorithm>
#include <limits>

namespace cc {

BigEndianReader::Bytes BigEndianReader::take(std::size_t count) {
    // Comparing with the remainder avoids adding a huge `count` to `cursor`, which could wrap
    // around.
    if (count > remaining()) {
        markCutShort();
        return {};
    }
    cursor += count;
    return bytes.subspan(cursor - count, count);
}

std::string BigEndianReader::readString() {
    const Bytes text = take(checkCount(read<std::int16_t>()));
    return {text.begin(), text.end()};
}

int BigEndianReader::checkCount(std::int64_t count, std::size_t bytesEach) {
    if (count <= 0) {
        return 0;
    }
    // With 10 bytes left and 4 for each item there is room for 2, so a count of 3 fails.
    // `bytesEach` must not be zero.
    const std::size_t room = std::min<std::size_t>(remaining() / bytesEach, std::numeric_limits<int>::max());
    if (static_cast<std::uint64_t>(count) > room) {
        markCutShort();
        return 0;
    }
    return static_cast<int>(count);
}

void BigEndianReader::skip(std::int64_t count) {
    if (count >= 0) {
        take(count);
    } else {
        cursor = std::max<std::int64_t>(0, static_cast<std::int64_t>(cursor) + count);
    }
}

void BigEndianReader::markCutShort() {
    cursor = bytes.size();
    // Skipping back does not clear this mark; only `rewind` does.
    cutShort = true;
}

} // namespace cc
