#pragma once

#include "qorCore/component/particles/ExtendParticleData.h"
#include "qorCore/component/particles/ParticleEditorData.h"
#include "qorCore/component/particles/PathData.h"

#include <memory>

namespace cc {

class InputStream;

/// The records of the editor's particle file. Of two with one name, the first stays.
struct ExtendParticleFile {
    /// Each version of the file only added fields, so all from 100 on are read.
    void read(InputStream& stream);
    /// Takes the other's header, and those of its records whose names are new.
    void merge(ExtendParticleFile& other);

    int version = 0;
    std::string headerText;
    std::map<std::string, PackedInfo> atlases;
    std::map<std::string, ParticleGroupEditorData> groups;
    /// By name path. Shared, so that a running emitter outlives the deletion of its record.
    std::map<std::string, std::shared_ptr<const ExtendParticleData>> emitters;
    std::map<std::string, ParticleCustomCreateZoneData> zones;
    std::map<std::string, ParticleClipTextureData> clips;
    std::map<std::string, ParticleDynamicTextrueData> dynamicTextures;
    std::map<std::string, PathData> paths;
};

} // namespace cc
