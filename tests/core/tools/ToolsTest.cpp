#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/tools/JsonHelper.h"
#include "qorCore/component/tools/LoadResourceProcessor.h"
#include "qorCore/component/tools/ResourceManager.h"
#include "qorCore/component/tools/Time.h"
#include "tessel/base/Clock.h"
#include "tessel/render/Image.h"
#include "tessel/render/TextureCache.h"
#include "tessel/scene/RenderTexture.h"
#include "tessel/scene/Sprite.h"
#include "tests/core/SampleFiles.h"

#include <gmock/gmock.h>
#include <rapidjson/document.h>

namespace {

using cc::Tools;
using testing::ElementsAre;
using testing::FloatNear;

TEST(CoreTools, ConvertsBetweenNumbersAndText) {
    EXPECT_EQ(Tools::toInt(" -12abc"), -12);
    EXPECT_EQ(Tools::toInt("abc"), 0);
    EXPECT_EQ(Tools::toFloat(""), 0);
    EXPECT_EQ(Tools::toUInt64("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(Tools::toString(1234.5678f), "1234.57");
    EXPECT_EQ(Tools::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Tools::getColor4BFromInt32(0x80FF0102), tessel::Color4B(255, 1, 2, 128));

    const std::string huge(5000, 'x');
    EXPECT_EQ(Tools::string_format("%s=%03d", huge.c_str(), 7), huge + "=007");
    EXPECT_EQ(Tools::format("%s", Tools::FormatSize::Size256, huge.c_str()), std::string(255, 'x'));

    int number = 5;
    EXPECT_FALSE(rapidjson::Helper::read_name(rapidjson::Value(7), number));
    EXPECT_TRUE(rapidjson::Helper::read_name(rapidjson::Value("42"), number));
    EXPECT_EQ(number, 42);
}

TEST(CoreTools, SplittingKeepsEmptyPieces) {
    EXPECT_THAT(Tools::split("a,b,,c,", ","), ElementsAre("a", "b", "", "c", ""));
    EXPECT_THAT(Tools::split("", ","), ElementsAre(""));
    EXPECT_THAT(Tools::split("ab", ""), ElementsAre("ab"));
    EXPECT_THAT(Tools::splitByMultiSeparator("a=b;c=d", "=", ";"), ElementsAre("a", "b", "c=d"));
    EXPECT_THAT(Tools::splitByMultiSeparator("key=value", ";", "="), ElementsAre("", "key", "value"));
}

TEST(CoreTools, AnglesRunClockwiseFromUpWithARoughPi) {
    for (const auto& [x, y, degrees] :
         {std::array{0.f, 1.f, 0.f}, {1, 0, 90.046f}, {0, -1, 180.091f}, {-1, 0, 269.954f}}) {
        EXPECT_NEAR(Tools::getPointsDegree({x + 5, y + 5}, {5, 5}), degrees, 0.002f);
    }
}

TEST(CoreTools, WeeksBeginOnMondayAsInStrftime) {
    for (int day = 0; day < 3 * 366; ++day) {
        tessel::Clock::setLocal(2023, 1, 1, 13, 14, 15);
        tessel::Clock::advance(std::chrono::days(day));
        const std::tm local = tessel::Clock::localTime();
        std::array<char, 20> expected{};
        std::strftime(expected.data(), expected.size(), "%Y-%m-%d %M:%S %W", &local);
        const cc::Time now = cc::Time::currentTime();
        ASSERT_EQ(Tools::string_format("%d-%02d-%02d %d:%d %02d", now.year, now.month, now.day, now.minute, now.second,
                                       now.toWeek()),
                  expected.data());
    }
    tessel::Clock::followSystem();
}

using ScreenShot = samples::DrawnSampleFilesTest;

TEST_F(ScreenShot, ShowsTheSceneAndIsSavedUnderRunningNumbers) {
    engine.add(tessel::Sprite::create("vfs/sheet.png"))->setPosition(Tools::ConvertPointToGL({15, 5}));
    std::vector<std::string> names;
    const auto check = [&](tessel::RenderTexture* texture, const std::string& path) {
        const tessel::Image image = path.empty() ? texture->toImage() : [&] {
            const std::string file = support::readFile(path);
            return tessel::Image::decode(file.data(), file.size()).value();
        }();
        EXPECT_EQ(image.at(25, 5), tessel::Color4B::BLUE);
        EXPECT_EQ(image.at(25, 50), tessel::Color4B::CLEAR);
        names.push_back(std::filesystem::path(path).filename());
    };
    for (bool save : {true, false, true}) {
        Tools::screenShot(save, check, nullptr, tessel::PixelFormat::RGBA8888);
    }
    Tools::screenShot(tessel::RenderTexture::create(480, 854), true, check, nullptr);
    EXPECT_THAT(names, ElementsAre("ScreenShot_0001.png", "", "ScreenShot_0002.png", "ScreenShot_0001.png"));
}

using Preloader = samples::SampleFilesTest;

TEST_F(Preloader, LoadsOneResourceAFrameAndCompletesWithTheLast) {
    std::vector<float> progress;
    int completions = 0;
    const LoadResourceProcessor processor{[&](float percent) { progress.push_back(percent); }, [&] { ++completions; }};
    for (const char* unusable : {"", "[\"png\"]", "{\"png\": 3, \"other\": [\"x\"]}"}) {
        engine.writeFile("list.json", unusable);
        ResourceManager::getInstance().loadResourceConfig("list.json");
    }
    processor.start();
    EXPECT_EQ(completions, 1);

    engine.writeFile("list.json", R"({"skeleton": ["arm"], "png": [7, "vfs/glow.png"], "music": ["sounds/tune.wav"]})");
    ResourceManager::getInstance().loadResourceConfig("list.json");
    processor.start();
    for (const char* loaded : {"", "vfs/glow.png", "EFFECT/sheet.png"}) {
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(tessel::TextureCache::instance().getTextureForKey(loaded), nullptr);
        engine.runFrames();
        EXPECT_EQ(tessel::TextureCache::instance().getTextureForKey(loaded) != nullptr, *loaded != '\0');
    }
    EXPECT_EQ(completions, 2);
    engine.runFrames();
    EXPECT_THAT(progress, ElementsAre(0, FloatNear(33.3f, 0.1f), FloatNear(66.7f, 0.1f)));
}

} // namespace
