#pragma once

/// How races move the player up and down the PvP tiers.
namespace qor::PvpLadder {

/// Tier 0 is a player without a star.
constexpr int TOP_TIER = 6;
constexpr int LAST_WINNING_PLACE = 3;

constexpr bool isWin(int place) {
    return place >= 1 && place <= LAST_WINNING_PLACE;
}

/// Each winning place has a box of its own, counted from 0, and the other places share the last.
constexpr int boxOfPlace(int place) {
    return isWin(place) ? place - 1 : LAST_WINNING_PLACE;
}

/// Counts a race that was flown to its result. Place 0 is none: it neither wins nor loses.
void bookResult(int place);
/// A race that was left before its result counts as flown, and costs a star as a lost one does.
void bookAbandonedRace();

} // namespace qor::PvpLadder
