#pragma once

#include "battle/effects/PickUp.h"
#include "tessel/scene/Node.h"

namespace qor {

/// A jewel that a dying enemy drops: it jumps up and falls off the screen. In PvP it is a spinning gem of its kind.
class Diamond : public tessel::Node, public PickUp {
public:
    /// Null when its picture is missing.
    static Diamond* create(int kind);

    bool init() override;
    void spreadAndMoveToScreen() override;
    void onShapeCollide() override;
    void onEnter() override;
    void onExit() override;

private:
    explicit Diamond(int kind);

    bool addSprite();
    bool addSkeleton();
    tessel::Vec2 getHalfSize() const override;
    void giveTo(Player& hero) override;

    int kind;
    tessel::Size pictureSize;
};

} // namespace qor
