#pragma once

#include "battle/bullets/BulletEmitterGroup.h"
#include "battle/player/PowerGrade.h"

namespace qor {

/// A small escort that flies beside the player's plane and fires with it. Nothing can hit it.
class Wingman : public BulletEmitterGroup {
public:
    static Wingman* create(int groupModel, PowerGrade grade);

    void onEnter() override;
    bool onEmitterDie(BulletEmitter* emitter) override;

private:
    Wingman(int groupModel, PowerGrade grade);

    PowerGrade grade;
};

} // namespace qor
