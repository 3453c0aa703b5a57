#pragma once

#include "forms/menus/upgrades/UpgradeScreen.h"

namespace qor {

/// The player's wingmen. Each is unlocked with jewels, raised with its cards and coins, and fitted to the side of the
/// plane that is being edited.
class FormWmUpgradeUI : public cc::CreateSimpleT<FormWmUpgradeUI, UpgradeScreen> {
public:
    /// The plane screen shows this control once it has opened the form.
    static constexpr const char* WAY_BACK = "or109";

    explicit FormWmUpgradeUI(Parameters&& parameters);

    /// Whether the wingman has a next level, and the player its cards and coins.
    static bool canUpgrade(int wingman);

private:
    void showSelection() override { refreshButton(); }
    bool hasRedPoint(int wingman) const override { return canUpgrade(wingman); }
    int shownPlane() const override;

    void showInitialBg();
    void refreshTipsBg();
    void editSide(bool left);
    void refreshListViewInfo();
    void showPlaneLock();

    void refreshButton();
    void refreshUnlockInfo();
    void upgrade();
    void equip();
    /// On the wingman that the edited side has already, the equip button says so.
    void showEquipped();
    void unlock();
    void celebrate();
    void returnToPlanes();

    cc::Spine* leftStand = nullptr;
    cc::Spine* rightStand = nullptr;
};

} // namespace qor
