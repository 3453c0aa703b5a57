/*
 * Counts an effect's layers down twice: as they finish, and as they lose their last emitter.
 * Layers report through callbacks set when they are added. An emitter reports its finish before
 * its removal, so the group's finish is told before the group hides and removes itself. Name paths
 * are split here and handed down to the layer they name.
 */
#include "qorCore/component/particles/ParticleGroup.h"

#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "qorCore/component/particles/ParticleLayer.h"
#include "qorCore/component/tools/Tools.h"

namespace cc {

namespace {

constexpr float MARK_SIZE = 100;
/// A name path starts with the names of the group and the layer.
constexpr std::size_t NAMES_BEFORE_EMITTER = 2;

} // namespace

ParticleGroup::ParticleGroup(std::string pathName) : pathName(std::move(pathName)) {
    becomeContainer(tessel::Color3B::WHITE, MARK_SIZE);
}

ParticleGroup::~ParticleGroup() = default;

void ParticleGroup::reset() {
    restartPath(pathName);
    for (const auto& entry : layers)
        entry.second->reset();
    runningLayers = totalLayers;
}

void ParticleGroup::setVisible(bool value) {
    Node::setVisible(value);
    // True starts the effect over even if it was visible already.
    if (value)
        reset();
}

void ParticleGroup::setPauseEmissions(bool paused) {
    // A call that changes nothing ends here. Otherwise resuming a group that was not paused would
    // also reach emitters that paused themselves after their last loop.
    if (std::exchange(emissionsPaused, paused) == paused)
        return;
    for (const auto& entry : layers)
        entry.second->setPauseEmissions(paused);
}

void ParticleGroup::addParticleLayer(ParticleLayer* layer) {
    addPlainLayer(layer);
    layers.emplace(layer->getName(), layer);
    layer->onLayerFinished = [this] {
        --runningLayers;
        doCheckRunningParticleLayerLogic();
    };
    ++totalLayers;
    ++runningLayers;
}

// Called directly, this puts the layer in neither `layers` nor `totalLayers`, so resets, pauses
// and name paths pass it by.
void ParticleGroup::addPlainLayer(ParticleLayer* layer) {
    addChild(layer);
    layer->onLayerRemoved = [this] {
        --aliveLayers;
        doCheckAliveParticleLayerLogic();
    };
    ++aliveLayers;
}

ParticleLayer* ParticleGroup::getParticleLayer(const std::string& layerName) const {
    return valueOr(findIn(layers, layerName), nullptr);
}

void ParticleGroup::setGLProgramState(tessel::ProgramState* state) {
    for (const auto& entry : layers)
        entry.second->setGLProgramState(state);
}

void ParticleGroup::setGLProgramState(const std::string& path, tessel::ProgramState* state) {
    const auto names = Tools::split(path, "/");
    // The group's name is compared only when it stands alone. For "a/b/c" the layer b gets all
    // three names, since the levels below count positions from the group.
    if (names.size() == 1 && names[0] == getName())
        setGLProgramState(state);
    else if (ParticleLayer* layer = names.size() > 1 ? getParticleLayer(names[1]) : nullptr)
        layer->setGLProgramState(names, state);
}

ParticleLayer* ParticleGroup::layerOfPath(NameParts names) const {
    return names.size() > 1 && names[0] == getName() ? getParticleLayer(names[1]) : nullptr;
}

void ParticleGroup::addParticleSystem(const std::string& emitterName, const std::string& parentPath) {
    const auto names = Tools::split(parentPath + NAME_PATH_SEPARATOR + emitterName, NAME_PATH_SEPARATOR);
    const auto* record = ExtendParticleDataManager::getInstance().getParticleEmitterEditorData(names);
    // With the parent path a, b, c and the emitter d, layer b gets c and d. layerOfPath asks for
    // two names, which keeps subspan in range.
    if (ParticleLayer* layer = layerOfPath(names))
        layer->addParticleSystem(NameParts{names}.subspan(NAMES_BEFORE_EMITTER), record ? record->zOrder : 0);
}

void ParticleGroup::refreshParticleSystemBaseOptions(const std::string& path) {
    const auto names = Tools::split(path, NAME_PATH_SEPARATOR);
    if (ParticleLayer* layer = layerOfPath(names))
        layer->refreshParticleSystemBaseOptions(NameParts{names}.subspan(NAMES_BEFORE_EMITTER));
}

void ParticleGroup::doCheckAliveParticleLayerLogic() {
    if (aliveLayers != 0)
        return;
    // The callback may let go of the group, which the lines below still use.
    tessel::keepUntilFrameEnd(this);
    if (const auto callback = onGroupRemoved)
        callback(this);
    setVisible(false);
    // In preview the group stays as a hidden node, so that it can be shown again; spawned groups
    // go in either case.
    if (!ExtendParticleDataManager::getInstance().previewMode || getTag() == SPAWNED_TAG)
        Tools::removeFromParentLater(this);
}

void ParticleGroup::doCheckRunningParticleLayerLogic() {
    if (const auto callback = onGroupFinished; callback && runningLayers == 0) {
        tessel::keepUntilFrameEnd(this);
        callback(this);
    }
}

} // namespace cc
