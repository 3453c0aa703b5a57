/*
 * Turns the gap between power and requirement into a grade, and the grade into a percentage of
 * attack.
 */
#include "battle/player/PowerGrade.h"

#include <array>

namespace qor {
namespace {

constexpr int NEAR_ENOUGH = 1000;
constexpr std::array ATTACK_PERCENT{100, 50, 100, 110, 130};

} // namespace

PowerGrade gradePower(int power, int required) {
    if (required == 0)
        return PowerGrade::None;
    // Whole division: against 1500, 2999 is still Enough and 3000 is Double.
    if (power >= required)
        return power / required >= 2 ? PowerGrade::Double : PowerGrade::Enough;
    // 999 short is JustBelow, 1000 short is FarBelow.
    return required - power < NEAR_ENOUGH ? PowerGrade::JustBelow : PowerGrade::FarBelow;
}

int gradedAttack(int attack, PowerGrade grade) {
    return attack * ATTACK_PERCENT[static_cast<size_t>(grade)] / 100;
}

} // namespace qor
