#pragma once

#include "tessel/base/Value.h"
#include "tessel/particles/ParticleSettings.h"
#include "tessel/render/BlendFunc.h"
#include "tessel/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace tessel {

class Texture;

/// An emitter of textured squares, described by a property list. It updates itself while on stage, and allocates
/// nothing once it has been initialised.
class ParticleSystem : public Node {
public:
    /// What living particles do when the emitter moves: stay in the world, stay in its parent, or move with it.
    enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };

    /// Null when the file is missing or corrupt.
    static ParticleSystem* create(const std::string& file);
    /// A system without particles, which finishes at once unless it is initialised.
    static ParticleSystem* create();
    ParticleSystem();
    ~ParticleSystem() override;

    /// The texture is looked for in `textureFolder` (empty, or ending in "/"), then under its own name, then in the
    /// dictionary itself. Gives false, with one log line, when the dictionary is unusable.
    bool initWithDictionary(const ValueMap& dictionary, const std::string& textureFolder);

    /// Drops all particles and emits from the beginning.
    void resetSystem();
    /// Ends the emission; the particles live out their time.
    void stopSystem() { active = false; }
    void pauseEmissions() { emissionPaused = true; }
    void resumeEmissions() { emissionPaused = false; }
    bool isActive() const { return active; }
    int getParticleCount() const;

    void setPositionType(PositionType type) { positionType = type; }
    PositionType getPositionType() const { return positionType; }
    void setAutoRemoveOnFinish(bool remove) { removesOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return removesOnFinish; }
    /// Called once per run, when the emission has ended and the last particle has died. It may reset or remove the
    /// system, or replace itself.
    void setFinishedCallback(std::function<void()> callback) { onFinished = std::move(callback); }

    void onEnter() override;
    void update(float seconds) override;

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    struct Particle;

    Vec2 emitterPlace() const;
    void emit(float seconds);
    Particle makeParticle(Vec2 birthplace) const;
    void move(Particle& particle, float seconds) const;
    void finish();

    ParticleSettings settings;
    Ref<Texture> texture;
    BlendFunc blend;
    std::vector<Particle> particles;
    PositionType positionType = PositionType::Free;
    float elapsed = 0;
    /// The fraction of a particle that is due but not yet born.
    float owed = 0;
    bool active = false;
    bool emissionPaused = false;
    bool finished = false;
    bool removesOnFinish = false;
    std::function<void()> onFinished;
};

} // namespace tessel
