#pragma once

#include "forms/common/FormBase.h"

#include <array>

namespace qor {

/// What the upgrade screens of planes and of wingmen share: a list of cells of which one is current, a plane on show
/// between its two wingman slots, the trial flight, and the effects of a gain in power.
class UpgradeScreen : public FormBase {
protected:
    /// Editor names.
    struct WingmanSlot {
        const char* button;
        const char* lockCover;
        const char* display;
    };

    /// The editor names in which the two screens differ.
    struct Layout {
        const char* totalPower;
        const char* powerEffect;
        std::array<WingmanSlot, 2> slots; ///< Left, then right.
    };

    static constexpr const char* CLOSE_BUTTON = "or4";
    static constexpr const char* TRIAL_BUTTON = "bt1";
    static constexpr const char* UNLOCKED_PLANE_PANEL = "or7";
    static constexpr const char* LOCKED_PLANE_PANEL = "or8";
    static constexpr const char* LOCK_SKELETON = "suofeiji";
    static constexpr const char* RED_POINT_REFRESH = "upgradeui";

    UpgradeScreen(Parameters&& parameters, const Layout& layout);
    ~UpgradeScreen() override;

    /// Another cell has become the current one.
    virtual void showSelection() = 0;
    virtual bool hasRedPoint(int index) const = 0;
    /// The plane in the showcase, which is also the one of the trial flight.
    virtual int shownPlane() const = 0;

    /// Fills the list and starts it at the current cell.
    void initListView(int cellCount, const std::function<std::string(int index)>& iconFrameOf);
    /// Ticks only the current cell. A new tick leads to `showSelection` on the next frame.
    void changeCheckBoxStatus();
    void scrollToCurrent();
    /// Shows a cell's "in use" mark on the current cell only.
    void markCurrentCell();

    /// Opens the wingman slots that the player has reached.
    void initUIStatus();
    void refreshWingman();
    void refreshPlaneShow();
    /// Puts the idle padlock over the plane.
    void clockSpine();
    /// The close button blocks the form until it has gone, and then does the work.
    void releaseUIMaskTouch(Work work = {});

    void showTotalPower();
    void showTotalPowerSpine();
    /// Blocks the form while the level-up effect plays and the gain floats up.
    void showUpdateSpine();
    void showCurUpatePower(int gain);

    int current = 0;

private:
    void onCellChanged(int index);
    void step(int direction);
    void jumpToCurrent();
    void showRedPoints();
    void startTrialFlight();

    Layout layout;
    std::vector<Controls> cells;
    tessel::Vec2 gainLabelPosition{0, 0};
    std::array<cc::AniPlayer*, 2> wingmanDisplays{};
    tessel::Ref<tessel::Node> showcase;
    tessel::Ref<tessel::Node> levelUpEffect;
    tessel::Ref<tessel::Node> powerEffect;
};

} // namespace qor
