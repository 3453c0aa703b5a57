#pragma once

#include "qorCore/component/particles/ExtendParticleData.h"
#include "qorCore/component/particles/ParticleDataExtend.h"
#include "qorCore/component/particles/ParticleNode.h"
#include "tessel/particles/ParticleSettings.h"

#include <array>
#include <memory>
#include <optional>

namespace cc {
struct ParticleDynamicTextrueData;
}

/// An emitter whose settings come from an editor record and change along its time lines. Other emitters may ride on
/// its particles, one for each slot. It moves the particles; `ParticleSystemQuadExtend` draws them.
class ParticleSystemExtend : public cc::ParticleNode {
public:
    using Data = cc::ExtendParticleData;

    /// A record that asks for more gets this many.
    static constexpr int MOST_PARTICLES = 1 << 14;

    static inline float globleTimeScale_ = 1;
    static inline float __totalParticleCountFactor = 1;
    /// While `pauseStepTime_` is below 1, this freezes every emitter.
    static inline bool allPause_ = false;
    static inline int pauseStepTime_ = 0;
    /// Of the squares that mark groups and layers in the editor's preview.
    static inline int ParticleDebugShowOpacity = 50;

    static void setTotalParticleCountFactor(float factor) { __totalParticleCountFactor = factor; }
    /// Those on stage.
    static std::vector<ParticleSystemExtend*>& getAllParticleSystems();

    /// Null when there is no such record.
    static ParticleSystemExtend* createWithExtendParticalDataNamePath(const std::string& namePath);
    /// Without a record it gives false, and the emitter never updates.
    bool initWithExtendParticalDataNamePath(const std::string& path);
    /// Takes the settings of a particle property list, which `addParticles` uses while there is no record.
    bool initWithFile(const std::string& file);
    bool initWithDictionary(const tessel::ValueMap& dictionary);

    /// Applies the record again and starts over; with names, on the sub-emitters at their end.
    void refreshBaseOptionsFromExtendParticleData(cc::NameParts parts = {});
    /// Gives every slot a sub-emitter for the descendant that `parts` names, from a direct child down.
    void addParticleSystem(cc::NameParts parts, int childZOrder);
    /// By slot; empty when there is no such child.
    std::span<const tessel::Ref<ParticleSystemExtend>> getSubEmitters(const std::string& childName) const;

    /// Drops every particle and starts the first pass.
    void resetSystem();
    /// Ends the emission; the particles live out their time.
    void stopSystem();
    void start() { resetSystem(); }
    void stop() { stopSystem(); }
    void pauseEmissions() { setEmissionStopped(true); }
    void resumeEmissions() { setEmissionStopped(false); }
    bool isPaused() const { return emissionStopped; }
    bool isActive() const { return active; }
    bool isFull() const { return particleCount == capacity; }

    /// As many as there are free slots for; none while the emission is stopped.
    void addParticles(int count);
    int getParticleCount() const { return particleCount; }
    const ParticleDataExtend& getParticles() const { return particles; }

    void setGLProgramState(tessel::ProgramState* state);
    /// For the emitter at the end of `parts`, of which this one's name is at `index`.
    void setGLProgramState(cc::NameParts parts, std::size_t index, tessel::ProgramState* state);

    /// Starts the emitter over.
    void setTotalParticles(int count);
    int getTotalParticles() const { return capacity; }
    float getEmissionRate() const { return emissionRate; }
    virtual void setBlendFunc(const tessel::BlendFunc& value) { blend = value; }
    const tessel::BlendFunc& getBlendFunc() const { return blend; }
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const { return blend == tessel::BlendFunc::ADDITIVE; }
    /// Beside the record's own switch; either makes a finished emitter leave.
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish; }

    // The settings of the latest birth. With a record, the next birth overwrites them from its time lines.

    tessel::ParticleSettings& getSettings() { return settings; }
    void setGravity(tessel::Vec2 value) { settings.gravity = value; }
    tessel::Vec2 getGravity() const { return settings.gravity; }
    void setSpeed(float value) { settings.speed.base = value; }
    float getSpeed() const { return settings.speed.base; }
    void setSpeedVar(float value) { settings.speed.variance = value; }
    float getSpeedVar() const { return settings.speed.variance; }
    void setRadialAccel(float value) { settings.radialAcceleration.base = value; }
    float getRadialAccel() const { return settings.radialAcceleration.base; }
    void setRadialAccelVar(float value) { settings.radialAcceleration.variance = value; }
    float getRadialAccelVar() const { return settings.radialAcceleration.variance; }
    void setTangentialAccel(float value) { settings.tangentialAcceleration.base = value; }
    float getTangentialAccel() const { return settings.tangentialAcceleration.base; }
    void setTangentialAccelVar(float value) { settings.tangentialAcceleration.variance = value; }
    float getTangentialAccelVar() const { return settings.tangentialAcceleration.variance; }
    void setStartRadius(float value) { settings.startRadius.base = value; }
    float getStartRadius() const { return settings.startRadius.base; }
    void setStartRadiusVar(float value) { settings.startRadius.variance = value; }
    float getStartRadiusVar() const { return settings.startRadius.variance; }
    void setEndRadius(float value) { settings.endRadius.base = value; }
    float getEndRadius() const { return settings.endRadius.base; }
    void setEndRadiusVar(float value) { settings.endRadius.variance = value; }
    float getEndRadiusVar() const { return settings.endRadius.variance; }
    void setRotatePerSecond(float value) { settings.turnRate.base = value; }
    float getRotatePerSecond() const { return settings.turnRate.base; }
    void setRotatePerSecondVar(float value) { settings.turnRate.variance = value; }
    float getRotatePerSecondVar() const { return settings.turnRate.variance; }
    void setRotationIsDir(bool value) { settings.facesDirection = value; }
    bool getRotationIsDir() const { return settings.facesDirection; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void updateWithNoTime() { update(0); }

    std::function<void()> onFinished;
    std::function<void()> onRemoved;

protected:
    /// Picks the picture that the record names.
    virtual void applyTexture() = 0;
    /// Called after the particles have moved.
    virtual void postStep() = 0;

    /// The record, or the default one.
    const Data& getRecord() const;
    bool hasGravityMode() const { return settings.mode == tessel::ParticleSettings::Mode::Gravity; }
    /// Where particles count as born now, by the position type.
    tessel::Vec2 getOrigin() const;
    float atParticleClock(Data::TimeLineType type, int slot) {
        const float life = particles[ParticleDataExtend::LifeAtBirth][slot];
        return checkers[type].getTimeLineValue(life - particles[ParticleDataExtend::TimeToLive][slot], life);
    }

    ParticleDataExtend particles;
    /// The record's, when it has frames.
    const cc::ParticleDynamicTextrueData* dynamicTexture = nullptr;

private:
    static constexpr int ZONE_PREVIEW_TAG = 100;

    class Birth;
    using SubEmitters = std::vector<tessel::Ref<ParticleSystemExtend>>;

    /// What a sub-emitter takes from the particle that it rides.
    struct Inheritance {
        /// Radians.
        std::optional<float> angle;
        std::optional<float> speed;
        /// The start colour, then its change.
        std::optional<std::array<float, 8>> color;
    };

    float atEmitterClock(int type) { return checkers[type].getTimeLineValue(elapsed, settings.duration); }
    template <class Visit>
    void forEachSubEmitter(Visit visit) {
        for (auto& [childName, list] : subEmitters)
            for (auto& child : list)
                visit(*child);
    }

    void setEmissionStopped(bool stopped);
    void fillSubEmitters(const std::string& childName, int childZOrder, SubEmitters& list);
    void drawZonePreview(int pointIndex);

    void emit(float dt);
    void emitBurst(int target, float dt);
    void emitAtRate(int target, float dt);
    void endPassIfDue();
    void fireEvents(const std::vector<cc::EventData>& events, float fromPercent, float toPercent, tessel::Vec2 point);
    void finish();

    void stepParticles(float dt);
    void ageParticles(float dt);
    void removeDeadParticles();
    void bury(int slot);
    void moveUnderGravity(float dt);
    void moveAlongRadius(float dt);
    void changeLooks(float dt);

    std::string namePath;
    std::shared_ptr<const Data> record;
    std::array<Data::TimeLineChecker, Data::TimeLineCount> checkers;
    tessel::ParticleSettings settings;
    tessel::BlendFunc blend;
    Inheritance inherited;
    std::map<std::string, SubEmitters> subEmitters;
    /// How many copies of this emitter the tree holds.
    int copies = 1;

    int capacity = 0;
    int particleCount = 0;
    int loopCounter = 0;
    float emissionRate = 0;
    /// Seconds: into the pass, owed to the rate emission, and since the last burst.
    float elapsed = 0;
    float previousElapsed = 0;
    float emitCounter = 0;
    float burstTimer = 0;
    bool active = true;
    bool emissionStopped = false;
    bool autoRemoveOnFinish = false;
};
