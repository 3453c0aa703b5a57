#pragma once

#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace samples {

// The classes of the sample scene configuration.
constexpr int SHIP_CLIP = 0;
constexpr int DOT_CLIP = 1;
constexpr int ARM_SKELETON = 2;
constexpr int WITHOUT_FILES = 3;
constexpr int LEG_SKELETON = 4;

// The actions of the clip "ship".
constexpr int WALK = 0;
constexpr int STILL = 1;
constexpr int NO_SEQUENCES = 2;
constexpr int ALL_TRANSFORMS = 3;

/// One small file of each editor format, by path, written out by hand.
const std::map<std::string, std::string>& files();

/// An engine at the game's design size whose data folder holds the sample files and their images and sounds, with
/// the scene configuration and the sound list loaded.
class SampleFilesTest : public testing::Test {
protected:
    explicit SampleFilesTest(support::Drawing drawing = support::Drawing::None);

    support::TestEngine engine;
};

class DrawnSampleFilesTest : public SampleFilesTest {
protected:
    DrawnSampleFilesTest() : SampleFilesTest(support::Drawing::OnRequest) {}
};

} // namespace samples
