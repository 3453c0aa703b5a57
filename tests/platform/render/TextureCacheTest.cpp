/*
 * Checks how the texture cache shares pictures, counts their bytes and stays within its budget.
 * The budget tests fill it with the largest pictures, held by sprites, and then ask for one more.
 * A texture can leave only when nothing holds it and it wasn't handed out in the current frame.
 * That is why the tests run a frame before they expect room to be made.
 */
#include "tessel/render/TextureCache.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonNode.h"
#include "tessel/particles/ParticleSystem.h"
#include "tessel/scene/Sprite.h"
#include "tessel/text/Label.h"
#include "tessel/tilemap/TileMap.h"
#include "tests/support/CraftedFiles.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

// One such picture takes 4096 × 4096 × 4 bytes, or 64 MiB.
constexpr int LARGEST_SIDE = 4096;
/// How many of the largest pictures fill the budget.
constexpr std::size_t FILLING = TextureCache::PICTURE_BUDGET / (LARGEST_SIDE * LARGEST_SIDE * sizeof(Color4B));

/// Pictures that fill the budget, held by sprites for as long as it lives.
struct FullBudget {
    explicit FullBudget(const support::TestEngine& engine) {
        const std::string picture = support::crafted::pngOf(Image(LARGEST_SIDE, LARGEST_SIDE), false);
        for (std::size_t i = 0; i < FILLING; ++i) {
            // The same bytes go under many names, because the cache keeps one texture per file and
            // a single name would count only once.
            engine.writeFile("full/" + std::to_string(i) + ".png", picture);
            held.emplace_back(Sprite::create("full/" + std::to_string(i) + ".png"));
        }
    }

    // Clearing this list leaves the textures unused, but they stay in the cache until it makes
    // room.
    std::vector<Ref<Sprite>> held;
};

/// Four bytes a pixel, whether or not the texture has been drawn yet.
TEST(TextureCache, CountsTheBytesOfWhatItHoldsUntilItLetsGo) {
    support::TestEngine engine;
    engine.writeImage("art/wide.png", Image(30, 10, Color4B::RED));
    engine.writeImage("art/tall.png", Image(5, 40, Color4B::BLUE));
    TextureCache& cache = TextureCache::instance();
    // Takes out whatever the cache already holds, so the sums below count only this test's
    // pictures.
    cache.removeAllTextures();
    EXPECT_EQ(cache.getByteCount(), 0u);

    const Ref held = Sprite::create("art/wide.png");
    cache.addImage("art/tall.png");
    cache.addImage("art/wide.png");
    cache.addImage("art/missing.png");
    EXPECT_EQ(cache.getTextureCount(), 2u);
    // 1200 + 800 = 2000 bytes: the second request for wide.png and the missing file add nothing.
    EXPECT_EQ(cache.getByteCount(), 30u * 10 * 4 + 5 * 40 * 4);

    engine.runFrames();

    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureCount(), 1u);
    EXPECT_EQ(cache.getByteCount(), 30u * 10 * 4);
    cache.removeAllTextures();
    EXPECT_EQ(cache.getByteCount(), 0u);
    // The cache has let go, but the sprite's own reference keeps the texture whole.
    EXPECT_EQ(held->getTexture()->getByteCount(), 30u * 10 * 4);
}

TEST(TextureCache, KeepsOneTextureForAFileHoweverItsPathIsSpelt) {
    support::TestEngine engine;
    engine.writeImage("art/wide.png", Image(30, 10, Color4B::RED));
    TextureCache& cache = TextureCache::instance();
    Texture* texture = cache.addImage("art/wide.png");
    ASSERT_TRUE(texture);
    // A leading dot, a dot inside the path, a step up and back, and a doubled slash all have to
    // come down to one key.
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
    // One line for five attempts, so the failure itself is remembered.
    EXPECT_EQ(log.take().size(), 1u);
}

TEST(TextureCache, RefusesAPicturePastItsBudgetWithOneLineUntilTexturesLeave) {
    support::TestEngine engine;
    support::LogLines log;
    constexpr int SIDE = 4096;
    // Rounded down, so one picture more than this can't fit, even if the budget isn't an exact
    // multiple.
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

    // Without this frame the textures would still count as just handed out, and dropping the
    // sprite would free nothing.
    engine.runFrames();
    held.pop_back();
    TextureCache::instance().removeUnusedTextures();
    // Unlike a broken file, a picture refused for lack of room gets another chance once 64 MiB are
    // free.
    EXPECT_NE(Sprite::create("past.png"), nullptr);
}

// Pictures that nothing shows any more make room before a new one is refused, but none that was handed out in this
// frame, which its caller may be about to show; and what the game draws itself it always has.
TEST(TextureCache, LetsGoOfUnusedPicturesToMakeRoomAndAlwaysHasItsOwn) {
    support::TestEngine engine;
    support::LogLines log;
    FullBudget full{engine};
    engine.writeFile("new.png", support::crafted::pngOf(Image(LARGEST_SIDE, LARGEST_SIDE), false));
    TextureCache& cache = TextureCache::instance();
    for (int ask = 0; ask < 3; ++ask)
        EXPECT_EQ(cache.addImage("new.png"), nullptr);
    // Gets in although the budget is full, and logs nothing: the two lines below belong to new.png
    // and small.png.
    EXPECT_NE(cache.addOwnImage(Image(4, 4, Color4B::WHITE), "own"), nullptr);
    // 16 × 16 × 4 bytes are exactly the 1 KiB that the message must name.
    engine.writeImage("small.png", Image(16, 16));
    EXPECT_EQ(cache.addImage("small.png"), nullptr);
    const std::vector<std::string> lines = log.take();
    ASSERT_EQ(lines.size(), 2u) << "a refusal is told once";
    EXPECT_NE(lines[1].find("small.png is not shown: it takes 1 KiB,"), std::string::npos) << lines[1];

    engine.runFrames();
    full.held.clear();
    // Asked for again in this frame, so it must stay although no sprite holds it. The others were
    // last handed out before the frame above.
    Texture* const shown = cache.addImage("full/0.png");
    EXPECT_NE(cache.addImage("new.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("full/0.png"), shown) << "the picture handed out in this frame stays";
    EXPECT_EQ(cache.getTextureForKey("full/1.png"), nullptr);
}

// A picture refused for the budget leaves its reader without it, and the screen goes on.
TEST(TextureCache, EveryReaderOfPicturesGoesOnWithoutThoseThatAreRefused) {
    support::TestEngine engine{support::Drawing::OnRequest};
    const std::filesystem::path pack = FRESHJET_PACK_DIR;
    // These files are only written here, not loaded, so each reader below first asks for its
    // picture when the budget is already full.
    for (const char* file : {"fonts/digits-large.fnt", "fonts/digits-large.png", "EFFECT/baozha.json",
                             "EFFECT/baozha.atlas", "EFFECT/baozha.png", "particles/baozha_l.plist"})
        engine.writeFile(file, support::readFile(pack / file));
    engine.writeImage("images/fx-glow-a3a5005e.png", Image(8, 8, Color4B::WHITE));
    engine.writeImage("art/tiles.png", Image(40, 20, Color4B::RED));
    engine.writeFile("maps/a.tmx",
                     R"(<map orientation="orthogonal" width="2" height="1" tilewidth="20" tileheight="20">)"
                     R"(<tileset firstgid="1" tilewidth="20" tileheight="20">)"
                     R"(<image source="../art/tiles.png"/></tileset>)"
                     R"(<layer><data encoding="csv">1,2</data></layer></map>)");
    const FullBudget full{engine};

    engine.add(Sprite::create("art/tiles.png"));
    engine.add(Label::createWithBMFont("fonts/digits-large.fnt", "123"));
    // Loading may give nothing or an object without its picture. The test accepts both and asks
    // only that frames and drawing go on.
    if (const auto skeleton = skeleton::SkeletonData::load("EFFECT/baozha.json", "EFFECT/baozha.atlas"))
        engine.add(skeleton::SkeletonNode::create(skeleton))->setAnimation(0, "16", true);
    if (ParticleSystem* particles = ParticleSystem::create("particles/baozha_l.plist"))
        engine.add(particles);
    if (TileMap* map = TileMap::create("maps/a.tmx"))
        engine.add(map);
    engine.runFrames(10);
    engine.screenshot();
    // Shows that the budget really was full; otherwise the readers would have had their pictures
    // and the test would prove nothing.
    EXPECT_EQ(TextureCache::instance().getTextureForKey("art/tiles.png"), nullptr);
}

} // namespace
} // namespace tessel
