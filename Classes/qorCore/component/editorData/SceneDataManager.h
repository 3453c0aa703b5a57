#pragma once

#include "qorCore/component/base/SingletonT.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cc {

/// Holds one scene file at a time: its object classes and the objects placed in it.
/// Out of range, every getter answers 0 or the empty string.
class SceneDataManager : public SingletonT<SceneDataManager> {
public:
    void initWithSceneID(int sceneNumber);
    /// A file that cannot be read leaves an empty scene.
    void initWithSceneFile(const std::string& name);
    int getSceneID() const { return sceneID; }

    int getObjectClassCount() const { return static_cast<int>(scene.classes.size()); }
    int getObjectClassAIID(int index) const;
    int getObjectClassAIType(int index) const;
    int getObjectClassFlag(int index) const;
    const std::string& getObjectClassName(int index) const;

    int getObjectCount() const { return static_cast<int>(scene.objects.size()); }
    int getObjectDataTypeByActorID(int object) const;
    int getObjectBaseInfo(int object, int key) const;
    int getObjectExInfo(int object, int firstKey, int offset) const;
    /// Values are 16 bits wide.
    void setObjectBaseInfo(int object, int key, int value);

    /// For each object of another scene: its data type in the low half and its base-info value 13 in the high half.
    std::vector<std::uint32_t> loadSceneObjectInfo(int sceneNumber) const;

private:
    struct ObjectClass {
        std::int16_t aiID = 0;
        std::int8_t aiType = 0;
        std::int8_t flag = 0;
        std::string name;
    };

    struct PlacedObject {
        std::vector<std::int16_t> baseInfo;
        std::int8_t dataType = 0;
    };

    struct SceneFile {
        std::vector<ObjectClass> classes;
        std::vector<PlacedObject> objects;
    };

    static SceneFile readSceneFile(const std::string& name);

    int sceneID = 0;
    SceneFile scene;
};

} // namespace cc
