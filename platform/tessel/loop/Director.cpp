/*
 * Drives the frames and holds the objects that they need. Scene changes and posted work are only
 * noted when asked for and take effect at a fixed point of a frame, before the scheduler ticks and
 * the scene is drawn. Shutting down clears the scenes, schedules and caches in turn and then
 * restores the starting values, so that frames can run again.
 */
#include "tessel/loop/Director.h"

#include "tessel/actions/ActionManager.h"
#include "tessel/audio/Audio.h"
#include "tessel/base/Clock.h"
#include "tessel/events/EventDispatcher.h"
#include "tessel/loop/Scheduler.h"
#include "tessel/loop/View.h"
#include "tessel/net/HttpClient.h"
#include "tessel/render/Image.h"
#include "tessel/render/Renderer.h"
#include "tessel/render/SpriteFrameCache.h"
#include "tessel/render/TextureCache.h"
#include "tessel/scene/FadeTransition.h"
#include "tessel/storage/KeyValueStore.h"

#include <utility>

namespace tessel {

Director& Director::instance() {
    static Director* const director = new Director;
    return *director;
}

Director::Director()
    : scheduler(makeRef<Scheduler>()), actionManager(makeRef<ActionManager>()),
      eventDispatcher(std::make_unique<EventDispatcher>()), renderer(std::make_unique<Renderer>()) {
    // Without this entry a tick would not advance the actions, so shutDown makes it again after
    // clearing the scheduler.
    scheduler->scheduleUpdate(actionManager.get(), Scheduler::PRIORITY_SYSTEM);
}

Director::~Director() = default;

View* Director::getView() const {
    return view;
}

void Director::setView(View* value) {
    view = value;
}

Size Director::getWinSize() const {
    return view ? view->getWinSize() : View::DEFAULT_FRAME_SIZE;
}

Scheduler* Director::getScheduler() const {
    return scheduler;
}

ActionManager* Director::getActionManager() const {
    return actionManager;
}

void Director::replaceScene(Scene* scene) {
    if (!scene)
        return;
    // A scene that never gets its turn still has actions and timers waiting.
    const Ref<Scene> passedOver = std::exchange(nextScene, scene);
    // A scene that is asked for twice, or that already runs, is still in use and keeps its actions
    // and timers.
    if (passedOver && passedOver != scene && !passedOver->isRunning()) {
        keepUntilFrameEnd(passedOver);
        passedOver->cleanup();
    }
}

Scene* Director::getRunningScene() const {
    return runningScene;
}

Scene* Director::getNextScene() const {
    return nextScene;
}

void Director::post(std::function<void()> work) {
    if (!work)
        return;
    const std::lock_guard lock(postMutex);
    posted.push_back(std::move(work));
}

void Director::setAnimationInterval(float seconds) {
    if (seconds > 0)
        animationInterval = seconds;
}

void Director::runFrame() {
    if (!animating || ended)
        return;
    // The step is fixed and not measured, so 60 frames at the default interval advance the clock
    // by one second however long they take.
    const float dt = animationInterval;
    Clock::advance(std::chrono::duration<double>(dt));
    // The list is taken whole and the lock is free again before any work runs, so work may post
    // more. That waits for the next frame.
    for (const auto& work : takePostedWork())
        work();
    HttpClient::instance().deliverReplies();
    changeScene();
    scheduler->update(dt);
    drawScene();
    drainAutoreleased();
    // Must follow the drain, since until then autoreleased objects of the old scene may still hold
    // textures.
    if (std::exchange(sceneLeft, false))
        TextureCache::instance().removeUnusedTextures();
    KeyValueStore::instance().commit();
    ++totalFrames;
}

Image Director::captureFrame() {
    const bool wasEnabled = renderer->isDrawingEnabled();
    renderer->setDrawingEnabled(true);
    // A stopped or ended director would skip the frame, so the scene is only drawn, with no tick
    // and no scene change.
    if (animating && !ended)
        runFrame();
    else
        drawScene();
    renderer->setDrawingEnabled(wasEnabled);
    return renderer->readSurface(view ? view->getSurfaceSize() : getWinSize());
}

std::vector<std::function<void()>> Director::takePostedWork() {
    const std::lock_guard lock(postMutex);
    return std::exchange(posted, {});
}

void Director::changeScene() {
    // Emptied before anything else, so that a scene requested during the change, as from onEnter,
    // waits for the next frame and is not lost.
    const Ref<Scene> scene = std::exchange(nextScene, nullptr);
    if (!scene || scene == runningScene)
        return;
    auto* nextFade = dynamic_cast<FadeTransition*>(scene.get());
    // Comes before runningScene is replaced, so that a fade still on the stage hears which scene
    // follows it.
    if (auto* fade = dynamic_cast<FadeTransition*>(runningScene.get()))
        fade->handOver(*scene);
    if (nextFade)
        nextFade->setOutgoingScene(runningScene);
    else if (runningScene)
        runningScene->leaveStage();
    keepUntilFrameEnd(runningScene);
    // A fade keeps the scene that it fades out until it hands over.
    sceneLeft = runningScene && !nextFade;
    runningScene = scene;
    // A scene that a fade brought in may be running already and must not enter a second time.
    if (!scene->isRunning())
        scene->onEnter();
}

void Director::drawScene() {
    renderer->beginFrame(view ? view->getSurfaceViewport() : Rect({0, 0}, getWinSize()));
    if (runningScene)
        runningScene->render(*renderer);
    renderer->endFrame();
}

void Director::shutDown() {
    HttpClient::instance().shutDown();
    for (Ref<Scene>* scene : {&runningScene, &nextScene}) {
        // The local reference holds the scene while it leaves, whatever happens to the member
        // meanwhile.
        if (const Ref<Scene> leaving = *scene)
            leaving->leaveStage();
    }
    runningScene = nextScene = nullptr;
    actionManager->removeAllActions();
    scheduler->unscheduleAll();
    eventDispatcher->removeAllEventListeners();
    // What dies here may post more work, and dropped work may hold more objects.
    do
        drainAutoreleased();
    while (!takePostedWork().empty());
    SpriteFrameCache::instance().removeSpriteFrames();
    TextureCache::instance().removeAllTextures();
    KeyValueStore::instance().flush();
    KeyValueStore::instance().commit();
    Audio::instance().closeDevice();

    scheduler->scheduleUpdate(actionManager.get(), Scheduler::PRIORITY_SYSTEM);
    view = nullptr;
    animationInterval = DEFAULT_INTERVAL;
    totalFrames = 0;
    animating = true;
    ended = false;
}

} // namespace tessel
