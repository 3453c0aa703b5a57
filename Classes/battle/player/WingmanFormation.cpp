/*
 * Delays the wingmen by cancelling each move of the plane and queueing it for later replay.
 */
#include "battle/player/WingmanFormation.h"

#include "battle/player/Wingman.h"

#include <utility>

namespace qor {

void WingmanFormation::forEach(const std::function<void(Wingman&)>& visit) const {
    for (Wingman* wingman : wingmen) {
        if (wingman)
            visit(*wingman);
    }
}

void WingmanFormation::place(size_t side, Wingman* wingman) {
    remove(wingmen[side]);
    wingmen[side] = wingman;
}

void WingmanFormation::disband() {
    for (Wingman*& wingman : wingmen)
        remove(wingman);
}

void WingmanFormation::remove(Wingman*& wingman) {
    if (wingman) {
        wingman->removeEmitters();
        // The slot is emptied before the node goes, so it never points at a removed wingman.
        std::exchange(wingman, nullptr)->removeFromParent();
    }
}

bool WingmanFormation::holdBack(const tessel::Vec2& move) {
    // As children they would move along; the opposite move keeps them in place.
    moveAll(-move);
    const bool first = moves.empty();
    // Further moves in one frame join the last entry, so replay keeps the frame rhythm.
    if (first || !movedThisFrame)
        moves.emplace_back(0, 0);
    moves.back() += move;
    movedThisFrame = true;
    return first;
}

bool WingmanFormation::catchUp() {
    if (!moves.empty()) {
        moveAll(moves.front());
        moves.pop_front();
    }
    return moves.empty();
}

void WingmanFormation::moveAll(const tessel::Vec2& move) {
    forEach([&move](Wingman& wingman) { wingman.setPosition(wingman.getPosition() + move); });
}

} // namespace qor
