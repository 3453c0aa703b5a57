// What the logo loads ahead of time outlasts the scene changes up to the battle that uses it, and no longer; what
// only the pools held goes with them.

#include "app/RuntimeConfigManager.h"
#include "battle/effects/SoundManager.h"
#include "battle/effects/SpritePoolManager.h"
#include "battle/flow/ResourcePManager.h"
#include "qorCore/component/scene/GameStateManager.h"
#include "tessel/audio/Audio.h"
#include "tessel/render/Image.h"
#include "tessel/render/TextureCache.h"
#include "tessel/scene/Sprite.h"
#include "tests/drive/Driver.h"
#include "tests/drive/Screen.h"

#include <gtest/gtest.h>

namespace {

/// The effects that the battle numbers.
constexpr int EFFECT_COUNT = 17;

std::vector<std::string> preloadedPictures() {
    std::vector<std::string> pictures;
    for (const auto& [path, type] : ResourcePManager::getInstance().getResources())
        if (type == ResourcePManager::PNG || type == ResourcePManager::JPG)
            pictures.push_back(path);
    return pictures;
}

/// How many of the preloaded pictures the texture cache holds.
int cachedPictures() {
    int cached = 0;
    for (const std::string& path : preloadedPictures())
        cached += tessel::TextureCache::instance().getTextureForKey(path) != nullptr;
    return cached;
}

TEST(Preload, PicturesStayThroughTheMenusAndEffectsAreReadBeforeTheirFirstPlay) {
    drive::Driver game;
    game.run("set showteach 1\nwait cover\ntap cover bt2\nframes 150");
    const int pictures = static_cast<int>(preloadedPictures().size());
    ASSERT_GT(pictures, 1);
    EXPECT_EQ(cachedPictures(), pictures);
    for (int effect = 0; effect < EFFECT_COUNT; ++effect) {
        const std::string file = SoundManager::getEffectFileName(SoundManager::SoundEffect{effect});
        EXPECT_TRUE(tessel::Audio::instance().isCached(file)) << file;
    }
}

TEST(Preload, TheFirstBattleKeepsOnlyThePicturesOfItsMap) {
    drive::Driver game;
    // The very first run goes from the logo into the first level, whose map is built once its lesson is over.
    game.run("wait teach");
    const int pictures = static_cast<int>(preloadedPictures().size());
    EXPECT_EQ(cachedPictures(), pictures);
    game.run("fly win1");
    EXPECT_GT(cachedPictures(), 0);
    EXPECT_LT(cachedPictures(), pictures);
    cc::GameStateManager::getInstance().setGameState(qor::GameState::COVER);
    game.run("wait cover");
    EXPECT_EQ(cachedPictures(), 0);
}

TEST(Preload, TheLoadingScreenDropsThePicturesThatOnlyPooledSpritesHeld) {
    drive::Driver game;
    game.run("set showteach 1\nwait cover");
    const std::string key = "held by a pooled sprite";
    auto& cache = tessel::TextureCache::instance();
    tessel::Sprite* debris = qor::SpritePoolManager::getInstance().getSprite();
    debris->setTexture(cache.addImage(tessel::Image(4, 4, tessel::Color4B::WHITE), key));
    qor::SpritePoolManager::getInstance().recoverSprite(debris);
    qor::RuntimeConfigManager::enterToNextScene(qor::GameState::COVER);
    game.frames(1);
    ASSERT_EQ(drive::topForm(), "loading");
    while (drive::topForm() == "loading" && cache.getTextureForKey(key))
        game.frames(1);
    EXPECT_EQ(drive::topForm(), "loading") << "the picture outlived the loading screen";
}

} // namespace
