/*
 * Reads arrays of file names from a JSON object into lists grouped by kind, and later copies those
 * lists into a `FrameLoader`.
 */
#include "qorCore/component/tools/ResourceManager.h"

#include "qorCore/component/tools/JsonHelper.h"
#include "tessel/files/FileSystem.h"

#include <rapidjson/document.h>

#include <array>
#include <utility>

namespace {

// Keys outside this table are ignored. Its order has no effect on loading, since `names` is a map
// sorted by kind: particles (1) come before music (4).
constexpr std::array ARRAY_KINDS{
    std::pair{"music", kFrameLoaderType::Music},    std::pair{"skeleton", kFrameLoaderType::Skeleton},
    std::pair{"plist", kFrameLoaderType::Particle}, std::pair{"jpg", kFrameLoaderType::Jpg},
    std::pair{"png", kFrameLoaderType::Png},
};

} // namespace

void ResourceManager::loadResourceConfig(const std::string& path) {
    rapidjson::Document document;
    // The iterative parser keeps deeply nested input from using up the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(tessel::FileSystem::instance().getStringFromFile(path).c_str());
    if (!document.IsObject()) {
        return;
    }
    for (const auto& [member, kind] : ARRAY_KINDS) {
        if (!document.HasMember(member) || !document[member].IsArray()) {
            continue;
        }
        for (const rapidjson::Value& entry : document[member].GetArray()) {
            // An entry that is not a string is skipped and the rest of the array still counts.
            // Names are appended unchecked, so one listed twice is handed over twice.
            if (std::string name; rapidjson::Helper::read_name(entry, name)) {
                names[kind].push_back(name);
            }
        }
    }
}

void ResourceManager::initFrameLoader(FrameLoader& loader) const {
    for (const auto& [kind, list] : names) {
        for (const std::string& name : list) {
            loader.add(name, kind);
        }
    }
}
