#pragma once

#include "tessel/base/Color.h"
#include "tessel/render/Image.h"

#include <gtest/gtest.h>

namespace support {

/// `EXPECT_TRUE(isNear(engine.pixel({10, 10}), Color3B::RED))`: no channel is further off than the tolerance.
testing::AssertionResult isNear(const tessel::Color3B& actual, const tessel::Color3B& expected, int tolerance = 3);

/// How many pixels of the image are near the colour.
int countPixels(const tessel::Image& image, const tessel::Color3B& color, int tolerance = 3);

} // namespace support
