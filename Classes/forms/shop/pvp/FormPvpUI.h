#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The home of PvP: the player's tier and card, the mine, the supply pack while it is on offer, and the way into a
/// race.
class FormPvpUI : public Form<FormPvpUI> {
public:
    explicit FormPvpUI(Parameters&& parameters);

    /// Runs only while the supply pack is on offer.
    void update(float seconds) override;

private:
    void startRace();
    void initUIInfo();
    void showRank();
    void showRewardTips();
    void showUpTips();

    void initMint();
    void refreshMint();
    void openMint();
    void refreshTime();
    void collectMine();
    void showFlyCoin();

    void rewardStreak();
    void showSupplyPack();
    void showSupplyTime();

    cc::Spine* mine = nullptr;
    int mineLevel = 0; ///< As of the last collection: an upgrade counts from the next.
    int mineAmount = 0;
    int supplySeconds = 0;
    int supplyFrames = 0;
};

} // namespace qor
