/*
 * Starts the engine for a test, feeds it input and frames, and reads back what it drew. Time moves
 * only when a method runs frames, so input takes effect in step with the test. The director, the
 * key-value store and the file folders belong to the whole process, so engines must live one after
 * another. The last screenshot is kept, and pixel reads from it without taking a new one.
 */
#include "tests/support/TestEngine.h"

#include "tessel/events/EventDispatcher.h"
#include "tessel/files/FileSystem.h"
#include "tessel/loop/Director.h"
#include "tessel/loop/View.h"
#include "tessel/render/Renderer.h"
#include "tessel/storage/KeyValueStore.h"
#include "tessel/window/OffscreenDisplay.h"

#include <glm/common.hpp>

#include <cmath>
#include <stdexcept>

namespace support {
namespace {

using namespace tessel;

constexpr Size DESIGN_SIZE{480, 854};

Director& director() {
    return Director::instance();
}

// Needs a view to be set already, so the constructor may call this only after the view or display
// is made.
View& view() {
    return *director().getView();
}

std::filesystem::path madeIfEmpty(const std::filesystem::path& given, const std::filesystem::path& fallback) {
    const std::filesystem::path folder = given.empty() ? fallback : given;
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

// The scratch folder must be declared before the data and save folders, whose initialisers use its
// path. A folder that the options name is used as it is, and made if missing.
TestEngine::TestEngine(const EngineOptions& options)
    : data(madeIfEmpty(options.dataFolder, scratch.path() / "data")),
      saves(madeIfEmpty(options.saveFolder, scratch.path() / "saves")) {
    FileSystem::setDataFolder(data);
    FileSystem::setWritablePath(saves);
    KeyValueStore::instance().open(saves / KeyValueStore::FILE_NAME);
    if (options.drawing == Drawing::None)
        director().setView(View::create("", options.frameSize));
    else if (!(display = OffscreenDisplay::open(options.frameSize)))
        throw std::runtime_error("There is no GL to draw with");
    director().getRenderer().setDrawingEnabled(options.drawing == Drawing::EveryFrame);

    const Vec2 stretch = options.frameSize.toVec2() / DESIGN_SIZE.toVec2();
    // The axis that is stretched less decides: a frame of 960 by 854 stretches by 2 across and 1
    // up, which picks FixedHeight. Equal stretches pick FixedWidth.
    view().setDesignResolutionSize(DESIGN_SIZE, stretch.x > stretch.y ? FitPolicy::FixedHeight : FitPolicy::FixedWidth);
    director().runWithScene(Scene::create());
    runFrames();
}

TestEngine::~TestEngine() {
    // The director goes first, so that the store is still open for whatever runs during its
    // shutdown. The members, the scratch folder among them, are destroyed after both.
    director().shutDown();
    KeyValueStore::instance().close();
}

void TestEngine::writeFile(const std::string& name, const std::string& bytes) const {
    // The member hides the free function of the same name, so the call has to name the namespace.
    support::writeFile(data / name, bytes);
}

void TestEngine::writeImage(const std::string& name, const Image& image) const {
    std::filesystem::create_directories((data / name).parent_path());
    image.savePng(data / name);
}

Scene* TestEngine::scene() const {
    return director().getRunningScene();
}

void TestEngine::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        director().runFrame();
}

void TestEngine::runSeconds(float seconds) {
    // Rounds to the nearest whole frame: half a second at 1/60 gives 30. Less than half an
    // interval runs none.
    runFrames(static_cast<int>(std::lround(seconds / director().getAnimationInterval())));
}

bool TestEngine::runUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is asked before the first frame and again after the last, so a limit of 0
    // still asks once.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == maxFrames)
            return false;
        runFrames();
    }
    return true;
}

void TestEngine::touchDown(const Vec2& point, int finger) {
    view().handleTouchBegin(finger, view().worldToView(point));
}

void TestEngine::touchMove(const Vec2& point, int finger) {
    view().handleTouchMove(finger, view().worldToView(point));
}

void TestEngine::touchUp(const Vec2& point, int finger) {
    view().handleTouchEnd(finger, view().worldToView(point));
}

void TestEngine::tap(const Vec2& point) {
    touchDown(point);
    // Frames run between the two, so the touch is not down and up within the same frame.
    runFrames();
    touchUp(point);
    runFrames();
}

void TestEngine::drag(const Vec2& from, const Vec2& to, int frames) {
    touchDown(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // The last step is exactly the end point: 4 frames from 0 to 100 move to 25, 50, 75 and
        // 100. With 0 frames the finger is lifted there without a move.
        touchMove(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        runFrames();
    }
    touchUp(to);
    runFrames();
}

void TestEngine::pressKey(KeyCode key) {
    // Press and release are both sent before any frame runs.
    for (const bool pressed : {true, false})
        director().getEventDispatcher()->dispatchKey(key, pressed);
    runFrames();
}

void TestEngine::typeText(const std::string& text) {
    director().getEventDispatcher()->dispatchText(text);
    runFrames();
}

const Image& TestEngine::screenshot() {
    if (!display)
        throw std::logic_error("A screenshot needs an engine that was started with drawing");
    // The reference handed out is to this member, so the next screenshot changes what it shows.
    lastShot = director().captureFrame();
    return lastShot;
}

bool TestEngine::saveScreenshot(const std::filesystem::path& file) {
    return screenshot().savePng(file);
}

Color3B TestEngine::pixel(const Vec2& point) const {
    const Rect area = view().getSurfaceViewport();
    // Scales the point from the window's size to the viewport's and drops the fraction: with 480
    // units over 960 pixels from origin 0, x = 10 is pixel 20.
    const glm::ivec2 at = area.origin + point * area.size.toVec2() / view().getWinSize().toVec2();
    if (at.x < 0 || at.y < 0 || at.x >= lastShot.getWidth() || at.y >= lastShot.getHeight())
        throw std::out_of_range("The point is outside the last screenshot");
    // Points count up from the bottom but image rows down from the top, so in a shot 854 high y =
    // 0 is row 853.
    return lastShot.at(at.x, lastShot.getHeight() - 1 - at.y).rgb();
}

} // namespace support
