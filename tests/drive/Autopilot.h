#pragma once

#include "tessel/base/Geometry.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace drive {

/// Flies the player's plane as a person would: it looks at what is on screen, and drags one finger to dodge, to
/// collect pick-ups and to stay under the enemy. It changes nothing but through touches, and draws no random number.
/// An endless run ends only in a crash, so after 200 seconds of one it flies into the enemy's fire.
class Autopilot {
public:
    Autopilot() = default;
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;
    ~Autopilot() { release(); }

    /// Call it before each frame. Outside a battle and under a pop-up it keeps its finger off the screen, but for
    /// tapping the battle's hint away.
    void step();
    /// Lifts the finger.
    void release();

private:
    /// Something on screen, and how far it has moved since the last frame.
    struct Body {
        tessel::Vec2 centre{};
        tessel::Vec2 halfSize{};
        tessel::Vec2 velocity{};
        /// An enemy craft, which is also something to shoot at.
        bool isCraft = false;
    };

    void look();
    tessel::Vec2 chooseGoal(const tessel::Vec2& hero) const;
    tessel::Vec2 chooseMove(const Body& hero, const tessel::Vec2& goal) const;
    tessel::Vec2 chooseCrash(const tessel::Vec2& hero) const;
    void drag(const tessel::Vec2& move);
    void dismissHint();

    std::vector<Body> threats;
    std::vector<Body> pickUps;
    /// Only for look-ups; never walked.
    std::unordered_map<const void*, tessel::Vec2> lastSeen;
    /// In world space, while the finger is down.
    std::optional<tessel::Vec2> finger;
    tessel::Vec2 lastMove{};
    int framesOnHint = 0;
    int endlessFrames = 0;
};

} // namespace drive
