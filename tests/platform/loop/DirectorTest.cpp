/*
 * Checks what a frame does and in which order: posted work, updates, changes of scene, the clock
 * and the saving of the store. Traced nodes write '+' when they enter the stage, '-' when they
 * leave it, 'u' when updated and '~' when destroyed, and traceAfter runs some frames and hands
 * back what was written. Frames last 1/60 s unless a test changes the interval, so a fade of one
 * second takes 60 frames and hands over in the 61st. The last two tests need no running engine and
 * check the device language and the fitting of the view.
 */
#include "tessel/loop/Director.h"
#include "tessel/base/Clock.h"
#include "tessel/loop/Application.h"
#include "tessel/loop/View.h"
#include "tessel/render/TextureCache.h"
#include "tessel/scene/FadeTransition.h"
#include "tessel/scene/Sprite.h"
#include "tessel/storage/KeyValueStore.h"
#include "tests/platform/Tracer.h"

#include <cstdlib>
#include <thread>

namespace tessel {
namespace {

class Frames : public TracingTest {
protected:
    Tracer<Scene>* scene(const std::string& name) { return Tracer<Scene>::create(trace, name); }

    // Opens the file with a store of its own, so it sees what has reached the disk and not what
    // the shared instance holds in memory. Coins that were not saved read as 0.
    int savedCoins() const {
        KeyValueStore reader;
        reader.open(engine.saveFolder() / KeyValueStore::FILE_NAME);
        return reader.getInt("coins");
    }

    Director& director = Director::instance();
};

TEST_F(Frames, PostedWorkRunsInOrderBeforeUpdatesAndWhatItPostsWaitsAFrame) {
    engine.add(Tracer<Node>::create(trace, "n"))->scheduleUpdate();
    director.post([&] {
        trace += " 1";
        director.post([&] { trace += "3"; });
    });
    director.post([&] { trace += " 2"; });
    // The work that the first post adds is held for the next frame, although the queue is still
    // being run when it arrives.
    EXPECT_EQ(traceAfter(1), "+n 1 2 un");
    EXPECT_EQ(traceAfter(1), "3 un");
}

TEST_F(Frames, AnyThreadMayPost) {
    constexpr int POSTS = 2000;
    // Only posted work touches these counters, and it runs inside the frames on this thread, so
    // they need no lock.
    int next[2]{};
    const auto postAll = [&](int thread) {
        for (int i = 0; i < POSTS; ++i)
            director.post([&next, thread, i] { EXPECT_EQ(next[thread]++, i); });
    };
    {
        // The threads post while frames run. The end of this block joins them, and the frame after
        // it runs whatever they posted last.
        const std::jthread first(postAll, 0), second(postAll, 1);
        engine.runFrames(100);
    }
    engine.runFrames();
    EXPECT_EQ(next[0] + next[1], 2 * POSTS);
}

TEST_F(Frames, ASceneAskedForInAFrameTakesOverInTheNext) {
    auto* first = scene("a");
    first->scheduleUpdate();
    // The second request replaces the first within the same frame, so x is destroyed without
    // having entered. The running scene stays until the next frame, where it leaves before b
    // enters and is destroyed after that.
    first->onUpdate = [&] {
        director.replaceScene(scene("x"));
        director.replaceScene(scene("b"));
    };
    director.replaceScene(first);
    EXPECT_EQ(traceAfter(1), "+a ua ~x");
    EXPECT_EQ(traceAfter(1), "-a +b ~a");
}

TEST_F(Frames, AFadeKeepsBothScenesOnStageAndEntersTheNewOneOnce) {
    director.replaceScene(scene("a"));
    traceAfter(1);
    Scene* incoming = scene("b");
    // Two seconds are 120 frames, and 60 + 1 + 59 = 120: the time on stage during the fade counts,
    // and the handover does not restart the timer.
    incoming->scheduleOnce([&](float) { trace += "late"; }, 2, "late");
    director.replaceScene(FadeTransition::create(1, incoming));
    EXPECT_EQ(traceAfter(60), "+b");
    EXPECT_EQ(traceAfter(1), "-a ~a");
    EXPECT_EQ(director.getRunningScene(), incoming);
    EXPECT_EQ(traceAfter(59), "late");
}

TEST_F(Frames, ASceneAskedForDuringAFadeWins) {
    director.replaceScene(FadeTransition::create(1, scene("a")));
    EXPECT_EQ(traceAfter(40), "+a");
    director.replaceScene(FadeTransition::create(1, scene("b")));
    // The first fade is cut off after 40 frames. Its incoming scene a becomes the outgoing one of
    // the second fade, without entering again.
    EXPECT_EQ(traceAfter(61), "+b -a ~a");
    EXPECT_EQ(director.getRunningScene()->getName(), "b");

    director.replaceScene(FadeTransition::create(1, scene("c")));
    traceAfter(10);
    director.replaceScene(scene("d"));
    // A plain change in the middle of a fade takes both of its scenes off stage before d enters.
    EXPECT_EQ(traceAfter(100), "-b -c +d ~b ~c");
}

TEST_F(Frames, TexturesThatOnlyALeavingSceneHeldLeaveTheCacheWithIt) {
    TextureCache& cache = TextureCache::instance();
    const auto showing = [&cache](Scene* scene, const std::string& key) {
        scene->addChild(Sprite::createWithTexture(cache.addImage(Image(2, 2, Color4B::RED), key)));
        return scene;
    };
    const Ref kept = cache.addImage(Image(1, 1), "kept");
    director.replaceScene(showing(scene("a"), "a"));
    traceAfter(1);
    // Nothing but the cache holds this texture, so it shows that the clearing waits for the change
    // of scenes.
    cache.addImage(Image(1, 1), "loose");
    director.replaceScene(FadeTransition::create(1, showing(scene("b"), "b")));
    traceAfter(60);
    // After 60 frames the fade still has both scenes on stage, so nothing has been dropped. The
    // next frame lets a go, and the textures without another holder go with it.
    EXPECT_NE(cache.getTextureForKey("a"), nullptr);
    EXPECT_NE(cache.getTextureForKey("loose"), nullptr);
    traceAfter(1);
    EXPECT_EQ(cache.getTextureForKey("a"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("loose"), nullptr);
    EXPECT_NE(cache.getTextureForKey("b"), nullptr);
    EXPECT_NE(cache.getTextureForKey("kept"), nullptr);

    director.replaceScene(scene("c"));
    traceAfter(1);
    EXPECT_EQ(cache.getTextureForKey("b"), nullptr);
}

TEST_F(Frames, EachFrameAdvancesByTheCurrentIntervalAndCommitsTheStore) {
    float step = 0;
    engine.scene()->schedule([&](float dt) { step = dt; }, "step");
    Clock::setLocal(2026, 3, 2);
    const std::int64_t start = Clock::milliseconds();
    director.setAnimationInterval(1.0f / 20);
    KeyValueStore::instance().setInt("coins", 5);
    // Setting a value changes memory only; a frame has to run before it is on disk.
    EXPECT_EQ(savedCoins(), 0);
    engine.runFrames(20);
    EXPECT_EQ(step, 1.0f / 20);
    EXPECT_EQ(savedCoins(), 5);

    // Frames run while stopped do not move the clock: the total stays at 20 * 50 ms = 1000 ms.
    director.stopAnimation();
    engine.runFrames(20);
    EXPECT_NEAR(Clock::milliseconds() - start, 1000, 1);
    // The clock is global, so the set time would otherwise stay in force after this test.
    Clock::followSystem();
}

TEST_F(Frames, BackgroundIsToldOnceAndSavesWhatTheDelegateWrote) {
    struct Delegate : Application {
        bool applicationDidFinishLaunching() override { return true; }
        void applicationDidEnterBackground() override { KeyValueStore::instance().setInt("coins", ++calls); }
        void applicationWillEnterForeground() override { calls += 10; }
        int calls = 0;
    } delegate;
    // There was no background before this, so it is not passed on; otherwise calls would end at
    // 21. The second enterBackground is dropped likewise, or 2 would be saved. No frame runs here,
    // so entering the background saves the store itself.
    delegate.enterForeground();
    delegate.enterBackground();
    delegate.enterBackground();
    EXPECT_EQ(savedCoins(), 1);
    delegate.enterForeground();
    EXPECT_EQ(delegate.calls, 11);
}

TEST(DeviceLanguage, ComesFromTheLocale) {
    // "kok" begins with "ko" but is another language, so the code has to be compared up to the
    // underscore or the end. Locales without a match fall back to English.
    for (auto [locale, language] : {std::pair{"zh_CN.UTF-8", Language::Chinese},
                                    {"ko_KR", Language::Korean},
                                    {"ja", Language::Japanese},
                                    {"kok_IN", Language::English},
                                    {"C", Language::English}}) {
        setenv("LC_ALL", locale, true);
        EXPECT_EQ(Application::getCurrentLanguage(), language) << locale;
    }
}

TEST(View, FitsTheDesignByEachPolicy) {
    struct Case {
        Size frame;
        FitPolicy policy;
        Size window;
        Rect viewport;
    };
    // The first scales by 1080 / 480 = 2.25, and 2340 / 2.25 = 1040. The second gives a width of
    // 768 * 854 / 1024 = 640.5, rounded to 641. The third takes the smaller scale, 1708 / 854 = 2,
    // so 960 of 1000 pixels are used and 20 stay free on either side.
    for (const Case& each : {Case{{1080, 2340}, FitPolicy::FixedWidth, {480, 1040}, {0, 0, 1080, 2340}},
                             {{768, 1024}, FitPolicy::FixedHeight, {641, 854}, {0, 0, 768, 1024}},
                             {{1000, 1708}, FitPolicy::ShowAll, {480, 854}, {20, 0, 960, 1708}}}) {
        View* view = View::create("", each.frame);
        view->setDesignResolutionSize({480, 854}, each.policy);
        EXPECT_EQ(view->getDesignResolutionSize(), Size(480, 854));
        EXPECT_EQ(view->getWinSize(), each.window);
        EXPECT_EQ(view->getViewportRect(), each.viewport);
        // The far corner of the viewport has to land on the rounded window size; with the
        // unrounded 640.5 the second case would be off by half a unit.
        const Vec2 farCorner = view->surfaceToView(each.viewport.origin + each.viewport.size.toVec2());
        EXPECT_LT(glm::distance(farCorner, each.window.toVec2()), 0.01f);
    }
    // No frames run in this test, so the views are released by hand.
    drainAutoreleased();
}

} // namespace
} // namespace tessel
