/*
 * Rolls a box's prizes when its slots are added, plays the flicker on a timer and grants the
 * prizes on the collect button. Derived classes add the slots in the order in which they are to
 * come to rest.
 */
#include "forms/shop/rewards/BoxOpening.h"

#include "data/GameData.h"
#include "data/util/Tools.h"

namespace qor {

namespace {

constexpr const char* COLLECT_BUTTON = "or5";
constexpr const char* REVEAL_TIMER = "reveal";

constexpr int ENOUGH_DEBRIS = 30;
constexpr float FLICKER_SECONDS = 0.07f;
constexpr float FIRST_REVEAL_SECONDS = 1.5f;
constexpr float SECONDS_BETWEEN_REVEALS = 0.5f;

} // namespace

BoxOpening::BoxOpening(Parameters&& parameters)
    : FormBase(std::move(parameters)), nextRevealTime(FIRST_REVEAL_SECONDS) {
    ignoreBackKey(REWARD_TO_TAKE);
    Tools::initRandomSeed();
    onClickPosted(COLLECT_BUTTON, [this] { getBoxReward(); });
    // The slots must be added before the first tick, since reveal() stops this timer when it finds
    // none.
    schedule([this](float seconds) { reveal(seconds); }, FLICKER_SECONDS, REVEAL_TIMER);
}

bool BoxOpening::hasEnoughDebris() {
    return GameData::getInstance().titanDebrisCount >= ENOUGH_DEBRIS;
}

void BoxOpening::addSlot(Name holder, const BoxOdds& odds, std::optional<int> certainPrize) {
    if (control(holder)) {
        const int prize = certainPrize ? *certainPrize : odds.prizeOf(Tools::nextValue(BoxOdds::ROLLS));
        slots.push_back({odds, prize, nextRevealTime, addPicture(holder, "boxbox", odds.first)});
    }
    // Advanced even when the holder is missing, so later slots keep their times: 1.5, 2 and 2.5
    // seconds for the first three.
    nextRevealTime += SECONDS_BETWEEN_REVEALS;
}

void BoxOpening::reveal(float seconds) {
    time += seconds;
    for (const Slot& slot : slots) {
        const int shown = time < slot.revealTime ? Tools::nextValue(slot.odds.count, slot.odds.first) : slot.prize;
        if (slot.picture)
            slot.picture->getPlayer()->setActionID(shown, false, 0);
    }
    // Slots are added with rising times, so the last one ends the flicker. Collecting empties the
    // list, which ends it too.
    if (slots.empty() || time >= slots.back().revealTime)
        stopTimer(REVEAL_TIMER);
}

// Collecting before the slots have come to rest grants the same prizes, as they are fixed since
// addSlot().
void BoxOpening::getBoxReward() {
    hide(COLLECT_BUTTON);
    // Emptied, so that a second tap finds nothing.
    for (const Slot& slot : std::exchange(slots, {}))
        grant(BoxPrize::GOODS[slot.prize]);
}

} // namespace qor
