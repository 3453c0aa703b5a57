#pragma once

#include "qorCore/component/base/SingletonT.h"
#include "qorCore/component/particles/ExtendParticleFile.h"

#include <functional>
#include <span>

namespace tessel {
class FiniteTimeAction;
class Node;
} // namespace tessel

namespace cc {

/// Holds every particle effect of the game. The game only asks it for a group by name; the groups then ask it for
/// their settings, their motion paths, and the callbacks of their events.
class ExtendParticleDataManager : public SingletonT<ExtendParticleDataManager> {
public:
    static constexpr int SOUND_EVENT = 0;
    static constexpr int SPAWN_GROUP_EVENT = 1;

    using EventCallBack =
        std::function<void(int type, const std::string& name, int value, float floatValue, const std::string& text,
                           tessel::Node* source, tessel::Node* root, float x, float y)>;

    /// A file that is missing or cut short adds nothing.
    void initWithFile(const std::string& path);

    bool isParticleGroupExist(const std::string& name) const { return file.groups.contains(name); }
    /// Null when no group has that name.
    ParticleGroup* createParticleGroupByName(const std::string& name) const;
    ParticleGroup* createParticleGroupByName(const std::string& name, tessel::Vec2 position) const;

    // Each look-up gives null for a name that nothing has.

    std::shared_ptr<const ExtendParticleData> getParticleDataByNamePath(const std::string& namePath) const;
    /// `names` are those of the group, the layer and the emitters down to the one wanted.
    const ParticleEmitterEditorData* getParticleEmitterEditorData(std::span<const std::string> names);
    bool isPackedDataExist(const std::string& name) const { return file.atlases.contains(name); }
    const PackedInfo* getPackedData(const std::string& name) const;
    const ParticleClipTextureData* getParticleClipTextureData(const std::string& name) const;
    const ParticleDynamicTextrueData* getParticleDynamicTextrueData(const std::string& name) const;
    const ParticleCustomCreateZoneData* getRandomCustomParticleCreateZoneData(const std::string& name) const;

    bool isPathDataExist(const std::string& name) const { return file.paths.contains(name); }
    /// An empty path when there is none.
    const PathData& getPathData(const std::string& name) const;
    /// The first of a name stays.
    void addPathData(const PathData& path) { file.paths.emplace(path.name, path); }
    /// One pass of the path with its values newly drawn; null without a node, or a path with points.
    tessel::FiniteTimeAction* getPathAction(const std::string& name, tessel::Node* node) const;
    /// Puts the node at the path's start and runs all its passes.
    void runPathToNode(const std::string& name, tessel::Node* node) const;
    /// 0 is no ease; null for a number above 30 or below 0.
    static tessel::FiniteTimeAction* createEaseAction(int ease, tessel::FiniteTimeAction* action);

    /// The first callback of a type stays.
    void registGlobleParticleEventCallBack(int type, EventCallBack callback);
    bool isGlobleParticleEventCallBackRegisted(int type) const { return eventCallBacks.contains(type); }
    EventCallBack getGlobleParticleEventCallBack(int type) const;
    /// Tells the callback of the event's type, if there is one, of an event at a point of `source`.
    void fireEvent(const EventData& event, tessel::Node* source, tessel::Vec2 point) const;

    // For the editor.

    void DeleteParticleGroupEditorDataByName(const std::string& name) { file.groups.erase(name); }
    void DeleteExtendParticleDataByPath(const std::string& namePath) { file.emitters.erase(namePath); }
    /// Erases the group, layer or emitter node that the name path ends at.
    void DeleteParticleEditorDataByPath(const std::string& path);
    /// Adds the emitter record "test1".
    void initTestData();

    /// On until the file has been read: finished effects hide instead of leaving.
    bool previewMode = true;
    /// The emitter whose creation zone the preview draws, and the point of its time lines that sizes it.
    std::string previewNamePath;
    int previewIndex = 0;

private:
    using EmitterNodes = std::map<std::string, ParticleEmitterEditorData>;

    /// The list that holds the emitter node at the end of `names`.
    EmitterNodes* findEmitterList(std::span<const std::string> names);

    ExtendParticleFile file;
    std::map<int, EventCallBack> eventCallBacks;
};

} // namespace cc
