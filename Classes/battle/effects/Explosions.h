#pragma once

#include "tessel/base/Geometry.h"

namespace cc {
class AniPlayer;
}

namespace tessel {
class Node;
}

// The blasts and wreckage that enemies and bosses share. Outside a battle they show nothing.
namespace qor {

/// The explosion kinds of scene objects; any other number is none.
enum class Explosion { Large = 0, Small = 1 };

void showExplosion(Explosion kind, const tessel::Vec2& position);
/// Plays a skeleton's animation once at that place.
void showSkeletonEffect(const char* file, const char* animation, const tessel::Vec2& position);

/// The ranges from which each piece of a wreck draws its flight.
struct DebrisFlight {
    float shortestSeconds, longestSeconds;
    float nearest, furthest;
    float smallestScale, largestScale;
};

/// Copies the sprites that the body shows and throws them outward from just below `owner`, spinning and charring.
/// A body that is a single sprite leaves no debris.
void scatterDebris(cc::AniPlayer* body, tessel::Node& owner, float scale, const DebrisFlight& flight);

} // namespace qor
