#pragma once

#include "forms/menus/upgrades/UpgradeScreen.h"

namespace qor {

/// The player's planes. An unlocked one is upgraded on three tracks; a locked one is had for stars and a cost, or from
/// the store. The screen also leads to the wingmen and to two plane packs.
class FormUpgradeUI : public cc::CreateSimpleT<FormUpgradeUI, UpgradeScreen> {
public:
    explicit FormUpgradeUI(Parameters&& parameters);

private:
    struct TrackRow;
    static const TrackRow TRACK_ROWS[3];

    void showSelection() override;
    bool hasRedPoint(int plane) const override;
    int shownPlane() const override { return current; }

    void initGiftBt();
    std::optional<std::string> refreshTime();
    void openWingmen(bool leftSide);
    void showWmUpgradPoint();
    void onPackBought();

    // The two panels.
    void initUIInfo();
    void refreshButton();
    void showUnclockButtonInfo();
    void showClockButtonInfo();
    void upgrade(const TrackRow& row);
    void unlockByCost();
    void celebrateUnlock();
    void unClockSpine();

    bool countdownRunning = false;
    /// The coin boost follows the unlock effect, and leaving before would lose it.
    bool boostPending = false;
};

} // namespace qor
