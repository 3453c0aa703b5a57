#pragma once

#include "tessel/base/Geometry.h"

#include <array>
#include <cstddef>
#include <deque>
#include <functional>

namespace qor {

class Wingman;

/// The wingmen that fly beside the player's plane, left and right. They are its children, so they would make its every
/// move at once; instead they are held back and make each move a moment later, one frame's move at a time.
class WingmanFormation {
public:
    static constexpr size_t LEFT = 0;
    static constexpr size_t RIGHT = 1;

    /// Null when that side has none.
    Wingman* at(size_t side) const { return wingmen[side]; }
    /// The plane adds the wingman as its child. The one it replaces goes, with its guns.
    void place(size_t side, Wingman* wingman);
    bool empty() const { return !wingmen[LEFT] && !wingmen[RIGHT]; }
    void forEach(const std::function<void(Wingman&)>& visit) const;
    /// Takes the wingmen and their guns from the plane, when it is shot down.
    void disband();

    /// At the start of each frame: the moves of a frame are made as one.
    void startFrame() { movedThisFrame = false; }
    /// Keeps the wingmen where they are while the plane makes this move, in the plane's own units. True when no other
    /// move was waiting, so the wingmen are to start following.
    bool holdBack(const tessel::Vec2& move);
    /// Makes the oldest waiting move. True when none is left.
    bool catchUp();
    bool isBehind() const { return !moves.empty(); }

private:
    /// Takes the wingman and its guns from the plane, and leaves the place empty.
    static void remove(Wingman*& wingman);
    void moveAll(const tessel::Vec2& move);

    std::array<Wingman*, 2> wingmen{};
    /// One for each frame in which the plane moved.
    std::deque<tessel::Vec2> moves;
    bool movedThisFrame = false;
};

} // namespace qor
