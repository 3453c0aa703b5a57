/*
 * Checks two ways of showing progress, by counting lit pixels and by reading the bar's value, and
 * then that the numbered sounds are found in the pack.
 */
#include "battle/effects/HLProgressTimer.h"
#include "battle/effects/SoundManager.h"
#include "battle/effects/uiProgressFromTo.h"
#include "qorCore/component/ui/UIProgressBar.h"
#include "tessel/base/Log.h"
#include "tessel/render/Image.h"
#include "tessel/scene/Sprite.h"
#include "tests/battle/BattleTest.h"

namespace {

TEST(ClippedBar, ShowsTheLeftPartOfItsSprite) {
    support::TestEngine engine(support::Drawing::OnRequest);
    engine.writeImage("bar.png", tessel::Image(200, 20, tessel::Color4B::WHITE));
    auto* bar = engine.add(qor::HLProgressTimer::create(tessel::Sprite::create("bar.png")));
    bar->setPosition(240, 400);
    for (const auto& [percent, width] : {std::pair{0, 0}, {50, 100}, {100, 200}}) {
        bar->setPercentage(percent);
        engine.screenshot();
        int lit = 0;
        // The 200-wide bar starts at x = 140. The scan covers 40 pixels before it and 40 past the
        // expected end, so at 50 percent it runs from 100 to 279 and must find just 100 white
        // ones; a bar clipped too late would give more.
        for (int x = 100; x < 140 + width + 40; ++x)
            lit += engine.pixel({x + 0.5f, 400}) == tessel::Color3B::WHITE;
        EXPECT_EQ(lit, width) << percent;
    }
}

using BarsAndSounds = BattleTest;

TEST_F(BarsAndSounds, ABarActionGoesFromOnePercentageToTheOther) {
    auto& forms = cc::UIManager::getInstance();
    auto* bar = add(forms.createUIControlByName<cc::UIProgressBar*>("battle-bar", "bar", false));
    // Reversed, the action goes from 80 to 20 in a second. After 15 frames, a quarter of that, it
    // has come down 15 to 65.
    bar->runAction(uiProgressFromTo::create(1, 20, 80)->reverse());
    runFrames(15);
    EXPECT_NEAR(bar->getPercent(), 65, 0.01);
}

TEST_F(BarsAndSounds, ThePackHasEverySoundThatHasANumber) {
    // Taken first and compared afterwards, so names already missing before this test don't count
    // against the sounds.
    const auto missing = tessel::missingNames();
    SoundManager::preloadSounds();
    SoundManager::playSound(SoundManager::SoundEffect{17});
    SoundManager::playMusic(SoundManager::MusicKind{9});
    EXPECT_EQ(tessel::missingNames(), missing);
    EXPECT_EQ(SoundManager::getEffectFileName(SoundManager::SoundEffect{16}), "sounds/dingdingding.mp3");
    EXPECT_EQ(SoundManager::getEffectFileName(SoundManager::SoundEffect{-1}), "");
}

} // namespace
