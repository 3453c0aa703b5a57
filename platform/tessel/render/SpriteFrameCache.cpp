/*
 * Turns sprite sheets into named frames in one map that all sheets share. Loading a sheet parses
 * its property list, fetches the image through TextureCache and builds a frame from each entry;
 * lookups search only the map and load nothing.
 */
#include "tessel/render/SpriteFrameCache.h"

#include "tessel/base/Log.h"
#include "tessel/files/FileSystem.h"
#include "tessel/files/PropertyList.h"
#include "tessel/render/TextureCache.h"

namespace tessel {
namespace {

/// Sheets spell a frame's members in one of two ways.
struct FrameKeys {
    std::string_view rect, rotated, offset, originalSize;
};

constexpr FrameKeys SHORT_KEYS{"frame", "rotated", "offset", "sourceSize"};
constexpr FrameKeys LONG_KEYS{"textureRect", "textureRotated", "spriteOffset", "spriteSourceSize"};

// Both numbers are indexed unchecked, so numbersInBraces has to return as many as it is asked for.
Vec2 readPair(const Value& value) {
    const std::vector<float> numbers = numbersInBraces(value.asString(), 2);
    return {numbers[0], numbers[1]};
}

SpriteFrame* readFrame(Texture* texture, const Value& entry) {
    // The spelling is chosen for each entry, by whether the long rectangle key is present.
    const FrameKeys& keys = entry[LONG_KEYS.rect].isNull() ? SHORT_KEYS : LONG_KEYS;
    const std::vector<float> numbers = numbersInBraces(entry[keys.rect].asString(), 4);
    const Rect rect(numbers[0], numbers[1], numbers[2], numbers[3]);
    const Value& originalSize = entry[keys.originalSize];
    // Without an original size the picture counts as untrimmed.
    return SpriteFrame::createWithTexture(texture, rect, entry[keys.rotated].asBool(), readPair(entry[keys.offset]),
                                          originalSize.isNull() ? rect.size : Size(readPair(originalSize)));
}

/// The image that the sheet names, or else the one with the sheet's own name.
std::string imageOf(const std::string& sheetFile, const Value& sheet) {
    const std::string named = sheet["metadata"]["textureFileName"].asString();
    // "ui/icons.plist" gives "ui/icons.png" when the sheet names no image.
    return named.empty() ? sheetFile.substr(0, sheetFile.rfind('.')) + ".png" : pathBeside(sheetFile, named);
}

} // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    // Never deleted, so no frame is released by static destructors at exit.
    static SpriteFrameCache* const cache = new SpriteFrameCache;
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetFile) {
    if (sheets.contains(sheetFile))
        return true;
    const Value sheet = readPropertyList(sheetFile);
    if (!sheet["frames"].isMap()) {
        if (!sheet.isNull())
            log("The sheet %s has no frames", sheetFile.c_str());
        return false;
    }
    Texture* texture = TextureCache::instance().addImage(imageOf(sheetFile, sheet));
    // A failed sheet isn't recorded, so a later call tries it again.
    if (!texture)
        return false;
    // readFrame runs even for a taken name; try_emplace then ignores its frame.
    for (const auto& [name, entry] : sheet["frames"].asMap())
        frames.try_emplace(name, readFrame(texture, entry));
    sheets.insert(sheetFile);
    return true;
}

// Replaces a frame of the same name, unlike loading a sheet.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame)
        frames.insert_or_assign(name, frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(std::string_view name) const {
    SpriteFrame* frame = findSpriteFrame(name);
    if (!frame)
        noteMissing("frame", name);
    return frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(std::string_view name) const {
    const auto found = frames.find(name);
    return found == frames.end() ? nullptr : found->second.get();
}

// Both go together: a sheet still marked as loaded would never bring its frames back.
void SpriteFrameCache::removeSpriteFrames() {
    frames.clear();
    sheets.clear();
}

} // namespace tessel
