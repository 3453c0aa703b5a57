/*
 * Loads a skeleton from its atlas and JSON files, and finds its parts by name. The atlas comes
 * first and stays with the data, because attachments hold plain pointers to its regions. A failed
 * read drops the partly filled data.
 */
#include "skeleton/SkeletonData.h"

#include "skeleton/SkeletonReader.h"
#include "tessel/base/Log.h"
#include "tessel/base/Nesting.h"
#include "tessel/files/FileSystem.h"

namespace skeleton {

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& jsonPath, const std::string& atlasPath,
                                                       float scale) {
    auto data = std::make_shared<SkeletonData>();
    data->atlas = Atlas::load(atlasPath);
    if (!data->atlas)
        return nullptr;
    const ReadResult result = readSkeleton(tessel::FileSystem::instance().getStringFromFile(jsonPath), scale, *data);
    if (result.nestedTooDeep) {
        tessel::logNestedTooDeep(jsonPath);
        return nullptr;
    }
    if (!result.error.empty()) {
        tessel::log("Cannot read the skeleton %s: %s", jsonPath.c_str(), result.error.c_str());
        return nullptr;
    }
    // Refused features do not fail the load; each gets a log line of its own.
    for (const std::string& feature : result.refused)
        tessel::log("The skeleton %s uses \"%s\", which is not played", jsonPath.c_str(), feature.c_str());
    return data;
}

// The result points into this data and lives no longer than it. Of two equal names the first is
// found.
const Animation* SkeletonData::findAnimation(std::string_view name) const {
    const int index = indexByName(animations, name);
    return index < 0 ? nullptr : &animations[index];
}

const Skin* SkeletonData::findSkin(std::string_view name) const {
    const int index = indexByName(skins, name);
    return index < 0 ? nullptr : &skins[index];
}

} // namespace skeleton
