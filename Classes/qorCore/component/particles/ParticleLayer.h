#pragma once

#include "qorCore/component/particles/ParticleNode.h"

#include <map>

class ParticleSystemExtend;

namespace cc {

/// The emitters of a particle group that move together. It tells its group when all have finished, and when all
/// have removed themselves.
class ParticleLayer : public CreateSimpleT<ParticleLayer, ParticleNode> {
public:
    ParticleLayer(std::string namePath, std::string pathName);
    ~ParticleLayer() override;

    void addEmitter(ParticleSystemExtend* emitter);
    /// Null when there is none, or it has removed itself.
    ParticleSystemExtend* getEmitter(const std::string& emitterName) const;

    void reset();
    void setPauseEmissions(bool paused);
    void setGLProgramState(tessel::ProgramState* state);
    /// `names` starts with the group's.
    void setGLProgramState(NameParts names, tessel::ProgramState* state);

    /// For the editor. `names` starts with that of an emitter of this layer.
    void addParticleSystem(NameParts names, int emitterZOrder);
    void refreshParticleSystemBaseOptions(NameParts names);

    void doCheckAliveParticleEmitterLogic();
    void doCheckRunningParticleEmitterLogic();

    std::function<void()> onLayerRemoved;
    std::function<void()> onLayerFinished;

private:
    std::string namePath;
    std::string pathName;
    std::map<std::string, tessel::Ref<ParticleSystemExtend>> emitters;
    int aliveEmitters = 0;
    int totalEmitters = 0;
    int runningEmitters = 0;
};

} // namespace cc
