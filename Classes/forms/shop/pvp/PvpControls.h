#pragma once

#include "data/PVEDataManager.h"

#include <array>
#include <string>

namespace cc {
class UIBase;
}

// What several PvP screens show or do in the same way.
namespace qor {

class Controls;

/// The editor names of a screen's three rows of stars: for tiers 1 to 3, for 4 and 5, and for the top tier.
struct StarPanels {
    struct Panel {
        const char* name;
        int firstMark; ///< The number in the name of the first star.
    };

    /// Shows the panel of the tier with its stars, and gives the name of the last star; empty when there is none.
    std::string show(const Controls& controls, PVEDataManager::Rank rank) const;

    std::array<Panel, 3> panels;
    /// The top tier has more stars than marks.
    const char* countLabel;
};

/// The label shows the PvP coins now and after each change.
void showPvpCoins(const Controls& controls, const std::string& label);

/// Takes the price. A player who can't afford it keeps everything and is told so.
bool spendPvpCoins(int price);

/// Reports the event to the analytics server and to the host, on the next frame.
void postRaceEvent(const std::string& name);

/// Puts a copy of a layout's element on the centre of the holder, which may be null. Null when either is missing.
cc::UIBase* stampElement(cc::UIBase* holder, const std::string& layout, const std::string& element, int zOrder = 0);

} // namespace qor
