/*
 * Lays out ten prizes, whose holders are numbered 13 to 22; the button closes the form first and
 * then tells the hangar that the draw was seen.
 */
#include "forms/menus/hangar/Form10DrawBoxUI.h"

#include "forms/menus/hangar/HangarRules.h"

namespace qor {

namespace {

constexpr DrawResult::PrizeControls FIRST_PRIZE{.holder = 13, .newMark = 44, .upgradeMark = 24, .coinLabel = 34};
constexpr float SPARKLE_DELAY = 2.3f;

} // namespace

Form10DrawBoxUI::Form10DrawBoxUI(Parameters&& parameters)
    : CreateSimpleT(std::move(parameters), DrawKind::Ten, FIRST_PRIZE, SPARKLE_DELAY) {
    onClick(BUTTON, [this] {
        close();
        fireRefresh(HangarRefresh::DRAW_SEEN);
    });
}

} // namespace qor
