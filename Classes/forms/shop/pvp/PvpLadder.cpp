/*
 * Books the outcome of a race in PVEDataManager: stars, streak, race counts and tier rewards.
 */
#include "forms/shop/pvp/PvpLadder.h"

#include "data/PVEDataManager.h"

namespace qor::PvpLadder {

namespace {

/// Nobody falls out of the first two tiers.
void loseStar(PVEDataManager& pvp) {
    // With no stars left, tiers 1 and 2 lose nothing, while tier 3 still does and can drop.
    const auto [tier, stars] = pvp.getPvpRank();
    if (stars != 0 || (tier != 1 && tier != 2))
        pvp.plusPvpStar(-1);
}

void win(PVEDataManager& pvp, int place) {
    pvp.plusPvpStar(1);
    pvp.setPvpWinCount(1);
    pvp.setPvp3Win(1);
    // Tested after the star is added, so a tier reached by this very win is rewarded.
    if (!pvp.rankRewards.test(pvp.pvpRank))
        pvp.setRankReward(pvp.pvpRank);
    if (place == 1)
        pvp.setPvp1stCount();
}

void countRace(PVEDataManager& pvp) {
    pvp.setPvpExit(false);
    pvp.setPvpTotalCount(1);
}

} // namespace

void bookResult(int place) {
    auto& pvp = PVEDataManager::getInstance();
    countRace(pvp);
    if (isWin(place)) {
        win(pvp, place);
    } else if (place > LAST_WINNING_PLACE) {
        pvp.setPvp3Win(-pvp.winStreak);
        loseStar(pvp);
    }
    pvp.lastPlace = place;
}

// Sets neither lastPlace nor the winning streak, unlike a booked result.
void bookAbandonedRace() {
    auto& pvp = PVEDataManager::getInstance();
    loseStar(pvp);
    countRace(pvp);
}

} // namespace qor::PvpLadder
