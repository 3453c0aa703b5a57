#pragma once

#include "qorCore/component/base/SingletonT.h"
#include "tessel/base/Ref.h"
#include "tessel/render/Texture.h"

#include <map>
#include <string>
#include <vector>

/// The asset files that the logo screen preloads, one a frame. It holds the pictures among them until the first
/// battle has built its map from them.
class ResourcePManager : public cc::SingletonT<ResourcePManager> {
public:
    enum Type { PLIST = 1, MUSIC = 4, PNG = 7, JPG = 8, SKELETON = 10 };

    struct Resource {
        std::string path;
        int type;

        bool operator==(const Resource&) const = default;
    };

    /// A missing or malformed file gives an empty list.
    void loadResourceConfig(const std::string& path);

    /// In the order of the types, and of the file within a type.
    const std::vector<Resource>& getResources() const { return resources; }

    /// Holds a preloaded picture, so that the purge of a scene that leaves does not drop it. A missing one is skipped.
    void keep(const std::string& path);
    /// Lets the held pictures go, and drops at once from the texture cache those that nothing else uses.
    void letGoOfPictures();

private:
    std::vector<Resource> resources;
    std::map<std::string, tessel::Ref<tessel::Texture>> kept;
};
