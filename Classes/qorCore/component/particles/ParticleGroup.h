#pragma once

#include "qorCore/component/particles/ParticleNode.h"

#include <map>

namespace cc {

class ParticleLayer;

/// One particle effect, made by name through `ExtendParticleDataManager` and then added anywhere. When all its
/// emitters have removed themselves it does so too, so an effect that is left alone cleans up after itself.
class ParticleGroup : public CreateT<ParticleGroup, ParticleNode> {
public:
    /// Of the groups that events spawn.
    static constexpr int SPAWNED_TAG = 678;

    explicit ParticleGroup(std::string pathName = {});
    ~ParticleGroup() override;

    /// Whether an emitter has not finished yet. It says nothing of being on stage.
    bool isRunning() const { return totalLayers >= 1 && runningLayers > 0; }
    /// Starts the effect over. Emitters that have removed themselves stay away.
    void reset();
    /// Showing the group starts it over.
    void setVisible(bool value) override;
    void setPauseEmissions(bool paused);

    void addParticleLayer(ParticleLayer* layer);
    /// Counts the layer only towards the group's removal.
    void addPlainLayer(ParticleLayer* layer);
    /// Null when there is none.
    ParticleLayer* getParticleLayer(const std::string& layerName) const;

    void setGLProgramState(tessel::ProgramState* state);
    /// For the part that `path` names: "group", "group/layer", "group/layer/emitter" and so on.
    void setGLProgramState(const std::string& path, tessel::ProgramState* state);

    /// For the editor: builds the emitter of a new record, or applies a changed record again.
    void addParticleSystem(const std::string& emitterName, const std::string& parentPath);
    void refreshParticleSystemBaseOptions(const std::string& path);

    void doCheckAliveParticleLayerLogic();
    void doCheckRunningParticleLayerLogic();

    std::function<void(ParticleGroup*)> onGroupFinished;
    std::function<void(ParticleGroup*)> onGroupRemoved;

private:
    ParticleLayer* layerOfPath(NameParts names) const;

    std::string pathName;
    std::map<std::string, tessel::Ref<ParticleLayer>> layers;
    int aliveLayers = 0;
    int totalLayers = 0;
    int runningLayers = 0;
    bool emissionsPaused = false;
};

} // namespace cc
