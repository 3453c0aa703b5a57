#include "qorCore/component/editorData/EditorShapes.h"

#include "qorCore/component/editorData/InputStream.h"

#include <array>

namespace cc {
namespace {

std::array<float, 4> readFourNumbers(InputStream& stream) {
    std::array<float, 4> numbers{};
    for (float& number : numbers) {
        number = stream.ReadJInt16();
    }
    return numbers;
}

} // namespace

tessel::Rect readRect(InputStream& stream) {
    const auto [x, y, width, height] = readFourNumbers(stream);
    return {x, y, width, height};
}

tessel::Rect readRectByCorners(InputStream& stream) {
    const auto [x1, y1, x2, y2] = readFourNumbers(stream);
    return {x1, y1, x2 - x1, y2 - y1};
}

float readHundredths(InputStream& stream) {
    return static_cast<float>(stream.ReadJInt32()) / 100;
}

} // namespace cc
