/*
 * Shows each tier as locked, claimable or claimed and pays out its reward on a tap. Both states
 * come from PVEDataManager: rankRewards tells which tiers were earned, rewardsTaken which were
 * claimed, and a reward is due while a tier is in the first but not in the second.
 */
#include "forms/shop/pvp/FormRankBoxUI.h"

#include "data/PVEDataManager.h"
#include "forms/common/Goods.h"
#include "forms/shop/pvp/PvpLadder.h"

#include <array>

namespace qor {

namespace {

struct TierReward {
    int coins;
    int jewels;
    int pvpCoins;
};

/// From tier 1 on.
constexpr std::array<TierReward, PvpLadder::TOP_TIER> REWARDS{{
    {999, 5, 10},
    {1999, 10, 20},
    {2999, 15, 50},
    {3999, 0, 200},
    {4999, 20, 500},
    {0, 25, 1000},
}};

// The controls of tier 1; the other tiers follow them.
constexpr int FIRST_CLAIMED_MARK = 70;
constexpr int FIRST_LOCK = 76;
constexpr int FIRST_CLAIM_BUTTON = 82;

// Tiers count from 1, so the claim button of tier 3 is or84: 82 + 3 - 1.
std::string nameOf(int first, int tier) {
    return numbered("or", first + tier - 1);
}

bool isDue(int tier) {
    const auto& pvp = PVEDataManager::getInstance();
    return pvp.rankRewards.test(tier) && !pvp.rewardsTaken.test(tier);
}

} // namespace

FormRankBoxUI::FormRankBoxUI(Parameters&& parameters) : Form(std::move(parameters)) {
    closeOnBackKey();
    initUI();
}

void FormRankBoxUI::initUI() {
    for (int tier = 1; tier <= PvpLadder::TOP_TIER; ++tier) {
        showTier(tier);
        onClick(nameOf(FIRST_CLAIM_BUTTON, tier), [this, tier] { getReward(tier); });
    }
}

void FormRankBoxUI::showTier(int tier) {
    const auto& pvp = PVEDataManager::getInstance();
    show(nameOf(FIRST_LOCK, tier), !pvp.rankRewards.test(tier));
    show(nameOf(FIRST_CLAIMED_MARK, tier), pvp.rewardsTaken.test(tier));
    show(nameOf(FIRST_CLAIM_BUTTON, tier), isDue(tier));
}

void FormRankBoxUI::getReward(int tier) {
    // Asked again at the tap, so that a tier that isn't due, or no longer is, grants nothing.
    if (!isDue(tier))
        return;
    auto& pvp = PVEDataManager::getInstance();
    // Tier 2 reads entry 1: 1999 coins, 10 jewels and 20 PvP coins.
    const TierReward& reward = REWARDS[tier - 1];
    grant(Goods::coins(reward.coins));
    grant(Goods::jewels(reward.jewels));
    pvp.plusPvpCoin(reward.pvpCoins);
    pvp.setReceiveReward(tier);
    // Redrawn after the claim is recorded, since the row is drawn from the stored state.
    showTier(tier);
    fireRefresh();
}

} // namespace qor
