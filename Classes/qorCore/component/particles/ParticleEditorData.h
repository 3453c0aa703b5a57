#pragma once

#include "tessel/base/Geometry.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ParticleSystemQuadExtend;

// The records of the particle file that describe an effect's node tree and its pictures.
namespace cc {

class ParticleGroup;
class ParticleLayer;

/// What the editor keeps of any node of an effect.
struct ParticleNodeEditorData {
    std::string name;
    /// The motion path that the node runs.
    std::string pathName;
    float x = 0;
    float y = 0;
    int zOrder = 0;
};

struct ParticleEmitterEditorData : ParticleNodeEditorData {
    /// The emitter, with a sub-emitter list for each of its descendants.
    ParticleSystemQuadExtend* createParticleEmitter(ParticleGroup* root) const;

    std::string namePath;
    std::map<std::string, ParticleEmitterEditorData> children;
};

struct ParticleLayerEditorData : ParticleNodeEditorData {
    ParticleLayer* createParticleLayer(ParticleGroup* root) const;

    std::string namePath;
    std::map<std::string, ParticleEmitterEditorData> emitters;
};

struct ParticleGroupEditorData : ParticleNodeEditorData {
    ParticleGroup* createParticleGroup() const;
    /// A group that only removes itself when it is over: it cannot be reset, paused or asked whether it runs.
    ParticleGroup* createParticleGroup(tessel::Vec2 position) const;

    std::map<std::string, ParticleLayerEditorData> layers;
};

/// Many particle pictures in one image.
struct PackedInfo {
    std::string name;
    std::string imageFile;
    /// In pixels. An animated picture has one rectangle for each cell.
    std::map<std::string, std::vector<tessel::Rect>> frames;
};

/// An image that is cut into a grid of cells.
struct ParticleClipTextureData {
    std::string name;
    std::string imageFile;
    int columns = 0;
    int rows = 0;
};

/// The order in which a particle shows the cells of a clip texture.
struct ParticleDynamicTextrueData {
    /// In any other mode a particle keeps its first cell.
    enum PlayMode { Loop, Once };

    struct Frame {
        int frame = 0;
        int holdFrames = 0;
    };

    std::string name;
    int playMode = Loop;
    bool randomStart = false;
    std::string clipName;
    std::vector<Frame> frames;
};

/// The pixels of a picture at which particles may be born.
struct ParticleCustomCreateZoneData {
    std::string name;
    float anchorX = 0;
    float anchorY = 0;
    /// x in the high half, y (downwards) in the low half.
    std::vector<std::uint32_t> points;
};

} // namespace cc
