/*
 * Builds an emitter group whose attack follows the player's power grade.
 */
#include "battle/player/Wingman.h"

#include "battle/bullets/BulletManager.h"

namespace qor {

Wingman* Wingman::create(int groupModel, PowerGrade grade) {
    return tessel::autoreleased(new Wingman(groupModel, grade));
}

Wingman::Wingman(int groupModel, PowerGrade grade)
    : BulletEmitterGroup(BulletManager::getInstance().getGroupM(groupModel), true, false, false, true), grade(grade) {}

// Scales each gun once the group has entered: an attack of 200 at grade Double becomes 260.
void Wingman::onEnter() {
    BulletEmitterGroup::onEnter();
    forEachEmitter(
        [this](BulletEmitter& emitter) { emitter.setGivenAttack(gradedAttack(emitter.getAttack(), grade)); });
}

// An emitter's death never counts as the wingman's.
bool Wingman::onEmitterDie(BulletEmitter*) {
    return false;
}

} // namespace qor
