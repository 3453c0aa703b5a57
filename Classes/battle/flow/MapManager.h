#pragma once

#include "qorCore/component/base/SingletonT.h"

#include <map>
#include <string>
#include <vector>

namespace qor {

/// One layer of a background.
struct MapM {
    enum Kind { STRIP = 0, DECORATION = 1 };

    int kind = STRIP;
    int anchor = 0;
    int tag = 0;
    /// Rows of pixels that a strip's tiles share.
    int overlap = 0;
    /// Frames before the layer becomes active.
    int delay = 0;
    std::string image;
    bool visible = false;
    bool flipped = false;
    /// Hundredths of a unit per frame; negative is downward.
    float speed = 0;
};

/// The backgrounds of the battle, by map id.
class MapManager : public cc::SingletonT<MapManager> {
public:
    void load(const std::string& path);
    /// Back to front. Null for an unknown id.
    const std::vector<MapM>* getMap(int id) const;

private:
    std::map<int, std::vector<MapM>> maps;
};

} // namespace qor
