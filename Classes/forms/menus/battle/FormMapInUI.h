#pragma once

#include "data/GameTypes.h"
#include "forms/common/Form.h"

#include <array>

namespace cc {
class AniPlayer;
}

namespace qor {

/// The last stop before a battle of any mode: it tells what is coming, and the player loads props, a ship and wingmen.
/// Whatever is loaded leaves its stock at once, and goes back there unless the battle starts.
class FormMapInUI : public Form<FormMapInUI> {
public:
    explicit FormMapInUI(Parameters&& parameters);

private:
    void offerFreeProp();
    void initUIStatus();
    void showCurMode();
    void refreshChooseModeButton();
    void showStarAndCoin();
    void showModeHeading();
    void remindOfPlane();
    void recommendPower();

    void initPropCheckBox();
    void toggleProp(int kind);
    /// Moves one prop from the stock to the battle, or back.
    void loadProp(int kind, bool load);
    void showPropChoice(int kind);
    void directUseProp();
    void refreshPropCount();

    void showChoosePlaneShip();
    void removeShipBadge();
    void showWingman();
    void refreshWingman();

    void refund();
    void start();
    void playNormalMode();
    void handOverTo(const char* form);

    BattleMode mode;
    int level;
    std::array<bool, PropKind::COUNT> selected{};
    int lastTouchedProp = 0;
    int remindedPlane = 0;
    bool powerTooLow = false;
    /// What was loaded has gone back, or into the battle.
    bool settled = false;
    /// Left and right; null while the slot is locked.
    std::array<cc::AniPlayer*, 2> wingmanPictures{};
};

} // namespace qor
