/*
 * Stands between a group and its emitters. Calls from the group go down to the emitters by name,
 * while their finished and removed reports come up, lower a count each, and are passed on when
 * that count reaches zero.
 */
#include "qorCore/component/particles/ParticleLayer.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/particles/ParticleEditorData.h"
#include "qorCore/component/particles/ParticleSystemQuadExtend.h"

namespace cc {

namespace {

constexpr float MARK_SIZE = 60;
// Positions in a name path that starts with the group's name at 0.
constexpr std::size_t LAYER_NAME = 1;
constexpr std::size_t EMITTER_NAME = 2;

} // namespace

ParticleLayer::ParticleLayer(std::string namePath, std::string pathName)
    : namePath(std::move(namePath)), pathName(std::move(pathName)) {
    becomeContainer(tessel::Color3B::GREEN, MARK_SIZE);
}

ParticleLayer::~ParticleLayer() = default;

void ParticleLayer::addEmitter(ParticleSystemExtend* emitter) {
    addChild(emitter);
    emitters.emplace(emitter->getName(), emitter);
    emitter->onRemoved = [this, emitter] {
        --aliveEmitters;
        // Drops the map's reference while the emitter is still running this callback; its parent
        // still holds it. From now on resets and lookups by name no longer reach it, even if
        // preview keeps it as a hidden child.
        emitters.erase(emitter->getName());
        doCheckAliveParticleEmitterLogic();
    };
    emitter->onFinished = [this] {
        --runningEmitters;
        doCheckRunningParticleEmitterLogic();
    };
    ++aliveEmitters;
    ++totalEmitters;
    ++runningEmitters;
}

ParticleSystemExtend* ParticleLayer::getEmitter(const std::string& emitterName) const {
    return valueOr(findIn(emitters, emitterName), nullptr);
}

void ParticleLayer::reset() {
    restartPath(pathName);
    for (const auto& entry : emitters)
        entry.second->resetSystem();
    runningEmitters = totalEmitters;
}

void ParticleLayer::setPauseEmissions(bool paused) {
    for (const auto& entry : emitters) {
        if (paused)
            entry.second->pauseEmissions();
        else
            entry.second->resumeEmissions();
    }
}

void ParticleLayer::setGLProgramState(tessel::ProgramState* state) {
    for (const auto& entry : emitters)
        entry.second->setGLProgramState(state);
}

void ParticleLayer::setGLProgramState(NameParts names, tessel::ProgramState* state) {
    // Two names, group and layer, mean the whole layer. With three or more the emitter gets the
    // full path and its own position in it, 2.
    if (names.size() == LAYER_NAME + 1 && names[LAYER_NAME] == getName())
        setGLProgramState(state);
    else if (auto* emitter = names.size() > EMITTER_NAME ? getEmitter(names[EMITTER_NAME]) : nullptr)
        emitter->setGLProgramState(names, EMITTER_NAME, state);
}

void ParticleLayer::addParticleSystem(NameParts names, int emitterZOrder) {
    if (names.empty())
        return;
    // For the names a, b an existing emitter a adds b below itself. For a alone it gets an empty
    // rest and stays as it is. If a is missing, it is built only when it is the last name.
    if (auto* emitter = getEmitter(names[0])) {
        emitter->addParticleSystem(names.subspan(1), emitterZOrder);
    } else if (names.size() == 1) {
        // The position and the motion path keep their defaults: 0, 0 and none.
        const ParticleEmitterEditorData record{{.name = names[0], .zOrder = emitterZOrder},
                                               namePath + NAME_PATH_SEPARATOR + names[0]};
        addEmitter(record.createParticleEmitter(getRoot()));
    }
}

void ParticleLayer::refreshParticleSystemBaseOptions(NameParts names) {
    if (auto* emitter = names.empty() ? nullptr : getEmitter(names[0]))
        emitter->refreshBaseOptionsFromExtendParticleData(names.subspan(1));
}

void ParticleLayer::doCheckAliveParticleEmitterLogic() {
    if (aliveEmitters == 0 && onLayerRemoved)
        onLayerRemoved();
}

void ParticleLayer::doCheckRunningParticleEmitterLogic() {
    // A layer from addPlainLayer has no such callback unless someone sets it, and calling an empty
    // std::function throws.
    if (runningEmitters == 0 && onLayerFinished)
        onLayerFinished();
}

} // namespace cc
