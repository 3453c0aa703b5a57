#pragma once

#include "battle/bullets/BulletScriptM.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qor {

struct BulletEmitterM;

/// An armed body as the bullet editor made it: one hull, its guns at fixed places, and the scripts of each and of
/// the whole. Planes, wingmen and enemies are built from these.
struct BulletEmitterGroupM {
    struct Entry {
        const BulletEmitterM* model = nullptr;
        float x = 0;
        float y = 0;
        bool movable = true;  ///< A living gun that is not movable pins the whole group.
        bool dormant = false; ///< Fires only once the group has woken it.
        int zOrder = 0;
        std::vector<BulletScriptGroupM> scripts{};
    };

    int index = 0;
    std::vector<BulletScriptGroupM> scripts;
    Entry main;
    std::vector<Entry> subs;
    std::vector<int> deathEffects;
    std::string deathSound;

    /// False when the main entry is missing or an entry names no known emitter; such a group builds nothing.
    bool isComplete() const {
        return main.model && std::ranges::all_of(subs, [](const Entry& sub) { return sub.model != nullptr; });
    }
};

} // namespace qor
