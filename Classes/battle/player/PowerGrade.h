#pragma once

namespace qor {

/// How the player's power compares with what a normal level recommends. It scales the attack of plane and wingmen.
enum class PowerGrade { None = 0, FarBelow = 1, JustBelow = 2, Enough = 3, Double = 4 };

PowerGrade gradePower(int power, int required);
int gradedAttack(int attack, PowerGrade grade);

} // namespace qor
