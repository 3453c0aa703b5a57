#pragma once

#include "tessel/scene/Scene.h"

namespace tessel {

/// Takes the place of the running scene, fades it to black and fades another in, which then takes over. Both scenes are
/// on stage all the while, and no key or new touch reaches either.
class FadeTransition : public Scene {
public:
    /// Null without a scene.
    static FadeTransition* create(float duration, Scene* incoming);

    Scene* getIncomingScene() const { return incoming; }
    /// The Director hands over the scene that was running.
    void setOutgoingScene(Scene* scene) { outgoing = scene; }
    /// The Director is about to run `successor`; when that is the incoming scene, it stays on stage.
    void handOver(const Scene& successor);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void render(Renderer& renderer) override;
    /// For a snapshot of the running scene, which shows the incoming one, undimmed.
    void visit(Renderer& renderer, const Mat4& parentTransform) override;

private:
    FadeTransition(float duration, Scene* incoming) : incoming(incoming), duration(duration) {}
    float getProgress() const;

    Ref<Scene> incoming;
    Ref<Scene> outgoing;
    float duration;
    double elapsed = 0;
};

} // namespace tessel
