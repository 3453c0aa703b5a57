#pragma once

#include "tessel/base/Ref.h"
#include "tessel/render/SpriteFrame.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace tessel {

/// The frames of all loaded sheets, by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// Loads a sheet's property list and its image, once. A name that is taken keeps its frame. False, and one log
    /// line, when either file is missing or broken.
    bool addSpriteFramesWithFile(const std::string& sheetFile);
    bool isSpriteFramesWithFileLoaded(const std::string& sheetFile) const { return sheets.contains(sheetFile); }
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    /// Null when there is none, which is noted as a missing frame.
    SpriteFrame* getSpriteFrameByName(std::string_view name) const;
    /// Null when there is none; for callers that have somewhere else to look.
    SpriteFrame* findSpriteFrame(std::string_view name) const;

    void removeSpriteFrames();

private:
    std::map<std::string, Ref<SpriteFrame>, std::less<>> frames;
    std::set<std::string> sheets;
};

} // namespace tessel
