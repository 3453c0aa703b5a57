#include "tessel/render/TextureCache.h"
#include "tessel/scene/Sprite.h"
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

} // namespace
} // namespace tessel
