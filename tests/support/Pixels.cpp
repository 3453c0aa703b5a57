/*
 * Compares colours channel by channel within a tolerance, for a single colour or over a whole
 * image. Both checks measure by distance, so they agree on what is near.
 */
#include "tests/support/Pixels.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace support {
namespace {

// The largest difference counts, not the sum: (10, 20, 30) and (12, 20, 25) are 5 apart.
int distance(const tessel::Color3B& a, const tessel::Color3B& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

std::string describe(const tessel::Color3B& color) {
    return "(" + std::to_string(color.r) + ", " + std::to_string(color.g) + ", " + std::to_string(color.b) + ")";
}

} // namespace

testing::AssertionResult isNear(const tessel::Color3B& actual, const tessel::Color3B& expected, int tolerance) {
    return testing::AssertionResult(distance(actual, expected) <= tolerance)
           << "the colour is " << describe(actual) << ", against " << describe(expected);
}

int countPixels(const tessel::Image& image, const tessel::Color3B& color, int tolerance) {
    // Alpha plays no part, as only rgb() is compared.
    return static_cast<int>(std::ranges::count_if(
        image.getPixels(), [&](const tessel::Color4B& pixel) { return distance(pixel.rgb(), color) <= tolerance; }));
}

} // namespace support
