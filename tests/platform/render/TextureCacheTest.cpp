#include "tessel/render/TextureCache.h"
#include "tessel/scene/Sprite.h"
#include "tests/support/CraftedFiles.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

/// Four bytes a pixel, whether or not the texture has been drawn yet.
TEST(TextureCache, CountsTheBytesOfWhatItHoldsUntilItLetsGo) {
    support::TestEngine engine;
    engine.writeImage("art/wide.png", Image(30, 10, Color4B::RED));
    engine.writeImage("art/tall.png", Image(5, 40, Color4B::BLUE));
    TextureCache& cache = TextureCache::instance();
    cache.removeAllTextures();
    EXPECT_EQ(cache.getByteCount(), 0u);

    const Ref held = Sprite::create("art/wide.png");
    cache.addImage("art/tall.png");
    cache.addImage("art/wide.png");
    cache.addImage("art/missing.png");
    EXPECT_EQ(cache.getTextureCount(), 2u);
    EXPECT_EQ(cache.getByteCount(), 30u * 10 * 4 + 5 * 40 * 4);

    engine.runFrames();

    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureCount(), 1u);
    EXPECT_EQ(cache.getByteCount(), 30u * 10 * 4);
    cache.removeAllTextures();
    EXPECT_EQ(cache.getByteCount(), 0u);
    EXPECT_EQ(held->getTexture()->getByteCount(), 30u * 10 * 4);
}

TEST(TextureCache, KeepsOneTextureForAFileHoweverItsPathIsSpelt) {
    support::TestEngine engine;
    engine.writeImage("art/wide.png", Image(30, 10, Color4B::RED));
    TextureCache& cache = TextureCache::instance();
    Texture* texture = cache.addImage("art/wide.png");
    ASSERT_TRUE(texture);
    for (const char* spelling : {"./art/wide.png", "art/./wide.png", "art/../art/wide.png", "././art//wide.png"})
        EXPECT_EQ(cache.addImage(spelling), texture) << spelling;
    EXPECT_EQ(cache.getTextureCount(), 1u);
}

TEST(TextureCache, TriesABrokenFileOnceAndLogsItOnce) {
    support::TestEngine engine;
    support::LogLines log;
    engine.writeFile("art/short.png", support::crafted::pngShortOfARow(256));
    for (int use = 0; use < 5; ++use)
        EXPECT_EQ(Sprite::create("art/short.png"), nullptr);
    EXPECT_EQ(log.take().size(), 1u);
}

TEST(TextureCache, RefusesAPicturePastItsBudgetWithOneLineUntilTexturesLeave) {
    support::TestEngine engine;
    support::LogLines log;
    constexpr int SIDE = 4096;
    constexpr std::size_t FITTING = TextureCache::PICTURE_BUDGET / (SIDE * SIDE * sizeof(Color4B));
    const std::string picture = support::crafted::pngOf(Image(SIDE, SIDE), false);
    std::vector<Ref<Sprite>> held;
    for (std::size_t i = 0; i < FITTING; ++i) {
        engine.writeFile(std::to_string(i) + ".png", picture);
        held.emplace_back(Sprite::create(std::to_string(i) + ".png"));
    }
    engine.writeFile("past.png", picture);
    EXPECT_EQ(log.take().size(), 0u);
    for (int use = 0; use < 3; ++use)
        EXPECT_EQ(Sprite::create("past.png"), nullptr);
    const std::vector<std::string> lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("past.png is not shown"), std::string::npos) << lines[0];

    engine.runFrames();
    held.pop_back();
    TextureCache::instance().removeUnusedTextures();
    EXPECT_NE(Sprite::create("past.png"), nullptr);
}

} // namespace
} // namespace tessel
