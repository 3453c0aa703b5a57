#pragma once

#include "tessel/base/Geometry.h"
#include "tessel/base/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace tessel {

class ActionManager;
class EventDispatcher;
class Image;
class Renderer;
class Scene;
class Scheduler;
class View;

/// Runs the frames, and owns what they need: the view, the running scene, the main scheduler and action manager, the
/// event dispatcher and the renderer. It is never destroyed, so singletons may use it while the process exits.
class Director {
public:
    static Director& instance();

    /// Null until one is installed.
    View* getView() const;
    void setView(View* view);
    /// Design units; the default frame size while there is no view.
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {0, 0}; }

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const { return eventDispatcher.get(); }
    Renderer& getRenderer() const { return *renderer; }

    /// The scene takes the stage at the start of the next frame. Of several requests the last one counts.
    void replaceScene(Scene* scene);
    void runWithScene(Scene* scene) { replaceScene(scene); }
    /// During a fade this is the transition.
    Scene* getRunningScene() const;
    /// The scene that waits for the next frame, or null.
    Scene* getNextScene() const;

    /// Runs the work at the start of the next frame, in order of posting. Any thread may call this.
    void post(std::function<void()> work);

    /// One frame: posted work, a waiting scene change, one tick of the scheduler by the animation interval, a visit of
    /// the scene, the release of autoreleased objects, and the commit of the key-value store. Once a scene has left the
    /// stage, the textures that nothing holds any more leave the texture cache too.
    /// Does nothing while the animation is stopped or after the end.
    void runFrame();
    /// Runs one frame, drawn even while drawing is switched off, and gives what the surface shows.
    Image captureFrame();
    std::uint64_t getTotalFrames() const { return totalFrames; }

    /// Seconds; both the step of a frame and the pace of a window.
    void setAnimationInterval(float seconds);
    float getAnimationInterval() const { return animationInterval; }
    void stopAnimation() { animating = false; }
    void startAnimation() { animating = true; }
    bool isAnimating() const { return animating; }

    /// Asks the loop to quit after this frame.
    void end() { ended = true; }
    bool hasEnded() const { return ended; }
    /// Takes the scene off the stage, drops whatever is scheduled, posted, listening or cached, and commits the
    /// key-value store. The director can then be used as if new.
    void shutDown();

private:
    static constexpr float DEFAULT_INTERVAL = 1.0f / 60;

    Director();
    ~Director();
    std::vector<std::function<void()>> takePostedWork();
    void changeScene();
    void drawScene();

    Ref<View> view;
    Ref<Scheduler> scheduler;
    Ref<ActionManager> actionManager;
    std::unique_ptr<EventDispatcher> eventDispatcher;
    std::unique_ptr<Renderer> renderer;
    Ref<Scene> runningScene;
    Ref<Scene> nextScene;

    std::mutex postMutex;
    std::vector<std::function<void()>> posted;

    float animationInterval = DEFAULT_INTERVAL;
    std::uint64_t totalFrames = 0;
    bool animating = true;
    bool ended = false;
    /// A scene left the stage in this frame.
    bool sceneLeft = false;
};

} // namespace tessel
