#pragma once

// What the logo, the cover, the main menu and its level map all go by.
namespace qor {

constexpr int STARS_PER_LEVEL = 3;

// The top levels at which things open.
constexpr int FIRST_BOSS_LEVEL = 8;
constexpr int HANGAR_LEVEL = 9;
constexpr int ATHENA_LEVEL = 10;
constexpr int STARTER_PACK_LEVEL = 11;
constexpr int PVP_LEVEL = 21;

constexpr int ATHENA_PLANE = 6;
/// Counts as the player's only while ads are removed.
constexpr int VIP_PLANE = 10;

/// Level 8, and every eighth level from 12 on.
bool isBossLevel(int level);
/// The last boss that a player at this top level may fight; -1 before the first.
int newestBoss(int topLevel);

/// Sets the star total to what the passed levels are worth, and saves it.
void recountStars();

/// Whether a daily chest, a daily task or an achievement waits to be claimed.
bool hasTaskRewardWaiting();

} // namespace qor
