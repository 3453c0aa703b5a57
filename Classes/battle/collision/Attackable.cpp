/*
 * Lets a dying target give up its roster place, if it holds one.
 */
#include "battle/collision/Attackable.h"

#include "battle/collision/AttackManager.h"

namespace qor {

Attackable::~Attackable() {
    if (ticket.roster)
        AttackManager::tryRemoveAttackable(this);
}

} // namespace qor
