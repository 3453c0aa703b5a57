#pragma once

/// What the wingmen add to the player's total power. It grows faster than the sum of their levels.
double wingmanPower();

/// What the last of those levels added.
int lastWingmanPowerGain();
