#pragma once

#include "battle/effects/PickUp.h"
#include "tessel/scene/Sprite.h"

namespace qor {

/// A power-up that a dying enemy drops. It sinks straight down the screen.
class BuffItem : public tessel::Sprite, public PickUp {
public:
    enum Type { FIRE_UP = 1, SUPER_FIRE = 2, PLANE = 3, PVP_ATTACK = 12 };

    /// `value` is the plane of a plane change, `param` the picture of a PvP item. Null when the picture is missing.
    static BuffItem* create(int type, int value, int param);

    int getType() const { return type; }
    int getValue() const { return value; }
    int getParam() const { return param; }

    void spreadAndMoveToScreen() override;
    void onEnter() override;
    void onExit() override;

private:
    BuffItem(int type, int value, int param);

    tessel::Vec2 getHalfSize() const override;
    void giveTo(Player& hero) override;

    int type;
    int value;
    int param;
};

} // namespace qor
