/*
 * Reads a JSON list of asset files into typed entries, and holds counted references to preloaded
 * pictures, which keep their counts above the cache's own until letGoOfPictures gives them back.
 */
#include "battle/flow/ResourcePManager.h"

#include "tessel/files/FileSystem.h"
#include "tessel/render/TextureCache.h"

#include <rapidjson/document.h>

#include <array>
#include <utility>

namespace {

constexpr std::array MEMBERS{
    std::pair{"plist", ResourcePManager::PLIST},       std::pair{"music", ResourcePManager::MUSIC},
    std::pair{"png", ResourcePManager::PNG},           std::pair{"jpg", ResourcePManager::JPG},
    std::pair{"skeleton", ResourcePManager::SKELETON},
};

} // namespace

void ResourcePManager::keep(const std::string& path) {
    if (tessel::Texture* picture = tessel::TextureCache::instance().addImage(path))
        kept.insert_or_assign(path, picture);
}

// The path is copied because erasing the entry destroys its key. The erase comes before the count
// is tested, so that a count of 1 means the cache alone still holds the picture.
void ResourcePManager::letGoOfPictures() {
    auto& cache = tessel::TextureCache::instance();
    while (!kept.empty()) {
        const std::string path = kept.begin()->first;
        kept.erase(kept.begin());
        if (const tessel::Texture* picture = cache.getTextureForKey(path); picture && picture->getReferenceCount() == 1)
            cache.removeTextureForKey(path);
    }
}

void ResourcePManager::loadResourceConfig(const std::string& path) {
    // Cleared first, so that the early return below leaves no old entries.
    resources.clear();
    rapidjson::Document config;
    // The iterative parser keeps deeply nested input from using up the call stack.
    config.Parse<rapidjson::kParseIterativeFlag>(tessel::FileSystem::instance().getStringFromFile(path).c_str());
    if (config.HasParseError() || !config.IsObject())
        return;

    for (const auto& [name, type] : MEMBERS) {
        const auto member = config.FindMember(name);
        if (member == config.MemberEnd() || !member->value.IsArray())
            continue;
        for (const auto& file : member->value.GetArray()) {
            if (file.IsString())
                resources.push_back({file.GetString(), type});
        }
    }
}
