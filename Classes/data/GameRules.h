#pragma once

#include "data/GameTypes.h"

#include <array>

// The rules of the game that the rooms share: the screen that everything is laid out for, the planes and wingmen that
// play a part of their own, the top levels at which things open, and when ads and their events are due. Each rule has
// its one name here, and every room reads it by that name. The products of the store are in `data/Products.h`.
namespace qor {

// The portrait screen that layouts, maps and battles are made for, in design units.
constexpr float DESIGN_WIDTH = 480;
constexpr float DESIGN_HEIGHT = 854;

/// Every frame advances the game by one interval, and many battle timings count frames.
constexpr int FRAMES_PER_SECOND = 60;
constexpr float FRAME_SECONDS = 1.0f / FRAMES_PER_SECOND;

// Planes with a part of their own. A new player owns the planes below the first locked one.
constexpr int FIRST_LOCKED_PLANE = 3;
constexpr int ATHENA_PLANE = 6;
/// Its shield comes back after a while.
constexpr int TIMED_SHIELD_PLANE = 8;
/// Built from debris, never recommended.
constexpr int TITAN_PLANE = 9;
/// Counts as the player's only while ads are removed for good: `ownsPlane`.
constexpr int VIP_PLANE = 10;
/// Owning it brings one more life into every battle.
constexpr int EXTRA_LIFE_PLANE = 11;
/// The Christmas gift's plane.
constexpr int FESTIVAL_PLANE = 12;
/// Not in any shop, and it has no upgrade tracks.
constexpr int UNRELEASED_PLANE = 13;

// What an owned plane adds to the player's total power: itself, and each step of its three tracks.
constexpr int POWER_PER_PLANE = 5000;
constexpr int POWER_PER_LEVEL_LIMIT = 750;
constexpr int POWER_PER_POWER_LEVEL = 300;
constexpr int POWER_PER_DODGE_LEVEL = 100;
/// The chance of dodging a hit grows by this for each dodge level.
constexpr int DODGE_PERCENT_PER_LEVEL = 3;

/// Its locked panel is its own, and it adds nothing to the wingmen's power.
constexpr int SPECIAL_WINGMAN = 9;

/// The prop shop sells one ship, a plane for a single battle, of each plane from 1 to this.
constexpr int LAST_PLANE_WITH_SHIPS_ON_SALE = 12;
static_assert(CANBUY_LAST_SHIP == LAST_PLANE_WITH_SHIPS_ON_SALE + 1 && CANBUY_FIRST_SHIP == 2,
              "the item kind of a ship is its plane + 1, for every ship on sale");
static_assert(LAST_PLANE_WITH_SHIPS_ON_SALE < PLANE_COUNT);

constexpr int STARS_PER_LEVEL = 3;

// The top levels at which things open.
constexpr int LEFT_WINGMAN_LEVEL = 7;
constexpr int SEASON_LEVEL = 7;
constexpr int FIRST_BOSS_LEVEL = 8;
/// Level entry gives a free prop and its lesson on this level.
constexpr int PROP_TUTORIAL_LEVEL = 8;
constexpr int HANGAR_LEVEL = 9;
/// Once this level's lesson was given, the hangar's counts as given too.
constexpr int SECOND_HANGAR_LESSON_LEVEL = 13;
constexpr int ATHENA_LEVEL = 10;
constexpr int STARTER_PACK_LEVEL = 11;
constexpr int RIGHT_WINGMAN_LEVEL = 17;
constexpr int PVP_LEVEL = 21;
constexpr int VALUE_PACK_LEVEL = 21;
/// Reaching this top level opens the value pack by itself.
constexpr int VALUE_PACK_OFFER_LEVEL = 22;

/// By side: left, right.
inline constexpr std::array WINGMAN_SLOT_LEVELS{LEFT_WINGMAN_LEVEL, RIGHT_WINGMAN_LEVEL};

// The perks of the high PvP tiers, in every battle.
constexpr int PVP_TIER_OF_EXTRA_FIRE = 4;
constexpr int PVP_TIER_OF_REVIVE_BOMB = 6;

// Ads.
/// From this level on, a normal level that is lost reports it while ads are on.
constexpr int FIRST_LEVEL_WITH_LOSS_EVENT = 4;

/// Unlocked, and for `VIP_PLANE` also while ads are removed for good.
bool ownsPlane(int plane);

/// False once ads were removed, by purchase or for the day.
bool areAdsOn();
/// Whether losing this battle for good reports the loss event.
bool reportsLossEvent(BattleMode mode, int level);

/// Level 8, and every eighth level from 12 on.
bool isBossLevel(int level);
/// The last boss that a player at this top level may fight; -1 before the first.
int newestBoss(int topLevel);

/// Sets the star total to what the passed levels are worth, and saves it.
void recountStars();

/// Whether a daily chest, a daily task or an achievement waits to be claimed.
bool hasTaskRewardWaiting();

} // namespace qor
