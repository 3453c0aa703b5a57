#pragma once

#include "qorCore/component/base/SingletonT.h"

#include <string>
#include <vector>

/// The asset files that the logo screen preloads, one a frame.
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

private:
    std::vector<Resource> resources;
};
