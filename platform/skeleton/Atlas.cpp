/*
 * Reads an atlas text into entries, then turns them into textures and regions with texture
 * coordinates. `readEntries` splits the lines, and `load` walks the entries in file order, since a
 * region belongs to the page named last before it. The first bad region or page ends the walk, and
 * the half-filled atlas is dropped.
 */
#include "skeleton/Atlas.h"

#include "tessel/base/Log.h"
#include "tessel/files/FileSystem.h"
#include "tessel/files/PropertyList.h"
#include "tessel/render/TextureCache.h"

#include <algorithm>
#include <sstream>

namespace skeleton {

namespace {

/// A name on a line of its own, and the "key: value" lines under it. After an empty line it is a page.
struct Entry {
    std::string name;
    bool isPage = false;
    std::map<std::string, std::string> fields;

    std::string field(const std::string& key) const { return fields.contains(key) ? fields.at(key) : ""; }
    glm::vec2 pair(const std::string& key) const {
        const auto numbers = tessel::numbersInBraces(field(key), 2);
        return {numbers[0], numbers[1]};
    }
};

// Carriage returns go too, so a blank line that ends in one still counts as empty and announces a
// page.
std::string trimmed(const std::string& text) {
    constexpr const char* SPACE = " \t\r";
    const auto first = text.find_first_not_of(SPACE);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

std::vector<Entry> readEntries(const std::string& text) {
    std::vector<Entry> entries;
    std::istringstream lines{text};
    // Starting with true makes the first entry a page, so `load` has a texture before it meets a
    // region.
    bool pageFollows = true;
    for (std::string line; std::getline(lines, line);) {
        line = trimmed(line);
        const auto colon = line.find(':');
        if (line.empty())
            pageFollows = true;
        else if (colon == line.npos)
            entries.push_back({line, std::exchange(pageFollows, false)});
        else if (!entries.empty())
            entries.back().fields[trimmed(line.substr(0, colon))] = trimmed(line.substr(colon + 1));
    }
    return entries;
}

/// False when the entry has no area within its page.
bool placeRegion(const Entry& entry, tessel::Texture& page, Atlas::Region& region) {
    const glm::vec2 size = entry.pair("size");
    // A turned region lies in the page a quarter turn counter-clockwise.
    const bool turned = entry.field("rotate") == "true";
    const glm::vec2 pageSize = page.getContentSize().toVec2();
    // On a page of 100 by 100, xy (10, 20) and size (30, 40) span (0.1, 0.2) to (0.4, 0.6).
    // Turned, the same size covers 40 by 30 and ends at (0.5, 0.5).
    const glm::vec2 from = entry.pair("xy") / pageSize;
    const glm::vec2 to = (entry.pair("xy") + (turned ? glm::vec2{size.y, size.x} : size)) / pageSize;
    region.texture = &page;
    region.uvs = {{{from.x, to.y}, to, {to.x, from.y}, from}};
    // Shifts the corners by one: the picture's bottom left takes the page area's bottom right, and
    // its bottom edge runs up the page.
    if (turned)
        std::rotate(region.uvs.begin(), region.uvs.begin() + 1, region.uvs.end());
    // With an offset of 5 and a width of 30 out of 40, the kept share runs from 0.125 to 0.875.
    // Without an original size the region counts as uncut.
    if (const glm::vec2 original = entry.pair("orig"); original.x > 0 && original.y > 0) {
        region.keptFrom = entry.pair("offset") / original;
        region.keptTo = (entry.pair("offset") + size) / original;
    }
    return entry.fields.contains("xy") && size.x > 0 && size.y > 0 && from.x >= 0 && from.y >= 0 && to.x <= 1 &&
           to.y <= 1;
}

} // namespace

// Defined here, where `Texture` is a complete type; the header merely declares it, yet a region
// holds a `Ref` to it.
Atlas::Region::Region() = default;
Atlas::Region::~Region() = default;

std::shared_ptr<const Atlas> Atlas::load(const std::string& path) {
    auto atlas = std::make_shared<Atlas>();
    const std::vector<Entry> entries = readEntries(tessel::FileSystem::instance().getStringFromFile(path));
    bool sound = !entries.empty();
    tessel::Texture* page = nullptr;
    for (auto entry = entries.begin(); sound && entry != entries.end(); ++entry) {
        if (!entry->isPage) {
            sound = placeRegion(*entry, *page, atlas->regions[entry->name]);
            continue;
        }
        // The texture cache logs a page that it cannot read.
        page = tessel::TextureCache::instance().addImage(tessel::pathBeside(path, entry->name));
        if (!page)
            return nullptr;
        if (entry->field("filter").starts_with("Nearest"))
            page->setFilter(tessel::Filter::Nearest);
    }
    // A failed page has returned above, which keeps it to the cache's one log line.
    if (!sound)
        tessel::log("Cannot read the atlas %s", path.c_str());
    return sound ? atlas : nullptr;
}

const Atlas::Region* Atlas::findRegion(const std::string& name) const {
    const auto found = regions.find(name);
    return found == regions.end() ? nullptr : &found->second;
}

} // namespace skeleton
