/*
 * Turns editor records into particle nodes from the top down: a group record builds its layers, a
 * layer its emitters, and an emitter the tree of its sub-emitters. Groups, layers and emitters are
 * placed by their records, and the new group is handed down to its layers and emitters as their
 * root.
 */
#include "qorCore/component/particles/ParticleEditorData.h"

#include "qorCore/component/particles/ParticleGroup.h"
#include "qorCore/component/particles/ParticleLayer.h"
#include "qorCore/component/particles/ParticleSystemQuadExtend.h"

namespace cc {

namespace {

void addDescendants(const ParticleEmitterEditorData& record, std::vector<std::string>& names,
                    ParticleSystemExtend& emitter) {
    // The one vector serves the whole descent as the path to the current child, so each push needs
    // its pop. With b under a, the emitter is given {a} and then {a, b}: a parent comes before its
    // children.
    for (const auto& [name, child] : record.children) {
        names.push_back(name);
        emitter.addParticleSystem(names, 0);
        addDescendants(child, names, emitter);
        names.pop_back();
    }
}

} // namespace

ParticleSystemQuadExtend* ParticleEmitterEditorData::createParticleEmitter(ParticleGroup* root) const {
    auto* emitter = ParticleSystemQuadExtend::create();
    emitter->placeByRecord(*this, {x, y}, root);
    emitter->initWithExtendParticalDataNamePath(namePath);
    std::vector<std::string> names;
    addDescendants(*this, names, *emitter);
    return emitter;
}

ParticleLayer* ParticleLayerEditorData::createParticleLayer(ParticleGroup* root) const {
    ParticleLayer* layer = ParticleLayer::create(namePath, pathName);
    layer->placeByRecord(*this, {x, y}, root);
    for (const auto& entry : emitters)
        layer->addEmitter(entry.second.createParticleEmitter(root));
    return layer;
}

ParticleGroup* ParticleGroupEditorData::createParticleGroup() const {
    ParticleGroup* group = ParticleGroup::create(pathName);
    group->placeByRecord(*this, {x, y}, group);
    for (const auto& entry : layers)
        group->addParticleLayer(entry.second.createParticleLayer(group));
    return group;
}

// Puts the given position in place of the record's x and y, and adds the layers as plain ones.
ParticleGroup* ParticleGroupEditorData::createParticleGroup(tessel::Vec2 position) const {
    ParticleGroup* group = ParticleGroup::create(pathName);
    group->placeByRecord(*this, position, group);
    for (const auto& entry : layers)
        group->addPlainLayer(entry.second.createParticleLayer(group));
    return group;
}

} // namespace cc
