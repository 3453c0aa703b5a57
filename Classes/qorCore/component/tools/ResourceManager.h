#pragma once

#include "qorCore/component/base/SingletonT.h"
#include "qorCore/component/tools/FrameLoader.h"

#include <map>
#include <string>
#include <vector>

/// The list of resources to preload, read from a JSON object of file-name arrays.
class ResourceManager : public cc::SingletonT<ResourceManager> {
public:
    /// Adds to the list. A file that is not a JSON object adds nothing.
    void loadResourceConfig(const std::string& path);
    /// Hands the loader every name, in the order of the kinds' numbers.
    void initFrameLoader(FrameLoader& loader) const;

private:
    std::map<kFrameLoaderType, std::vector<std::string>> names;
};
