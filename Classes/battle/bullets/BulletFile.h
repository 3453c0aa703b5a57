#pragma once

#include "data/util/DataInputStreamEx.h"
#include "data/util/Tools.h"
#include "qorCore/component/tools/Tools.h"

#include <vector>

// The ways of writing lists that the two bullet files share.
namespace qor {

/// Reads a count and calls `readOne` that often, but not beyond the end of the file.
template <class Reader>
void readCounted(DataInputStreamEx& stream, Reader readOne) {
    for (int left = stream.readShort(); left > 0 && stream.available() > 1; --left)
        readOne();
}

inline std::vector<std::string> readTextList(DataInputStreamEx& stream) {
    return Tools::componentsSeparatedByString(stream.readUTF(), ";");
}

inline std::vector<int> readNumberList(DataInputStreamEx& stream) {
    std::vector<int> numbers;
    for (const std::string& text : readTextList(stream))
        numbers.push_back(cc::Tools::toInt(text));
    return numbers;
}

} // namespace qor
