/*
 * Lays out a single prize; the button only tells the hangar that it was seen, since closing is
 * left to the layout.
 */
#include "forms/menus/hangar/Form1DrawBoxUI.h"

#include "forms/menus/hangar/HangarRules.h"

namespace qor {

namespace {

constexpr DrawResult::PrizeControls PRIZE{.holder = 4, .newMark = 10, .upgradeMark = 8, .coinLabel = 9};
constexpr float SPARKLE_DELAY = 0.5f;

} // namespace

Form1DrawBoxUI::Form1DrawBoxUI(Parameters&& parameters)
    : CreateSimpleT(std::move(parameters), DrawKind::Single, PRIZE, SPARKLE_DELAY) {
    onClick(BUTTON, [] { fireRefresh(HangarRefresh::DRAW_SEEN); });
}

} // namespace qor
