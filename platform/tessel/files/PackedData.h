#pragma once

#include "tessel/files/FileSystem.h"

#include <cstddef>
#include <string_view>

namespace tessel {

// Binary data as XML files embed it. Both give nothing for data that is corrupt.

/// White space is skipped.
Bytes decodeBase64(std::string_view text);
/// A zlib or gzip stream that unpacks to at most `limit` bytes.
Bytes inflateBytes(const Bytes& packed, std::size_t limit);

} // namespace tessel
