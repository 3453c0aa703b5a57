/*
 * Adds a display plane to a control of a form and scales it.
 */
#include "forms/common/Showcase.h"

#include "battle/player/Player.h"
#include "forms/common/Controls.h"
#include "qorCore/component/ui/UIBase.h"

namespace qor {

Player* addShowcase(const Controls& controls, const std::string& holder, int plane, float scale) {
    // Tested before the plane is created, so that none is built without a holder.
    if (!controls.control(holder))
        return nullptr;
    Player* showcase = controls.addTo(holder, Player::create(plane, true, 0, true));
    if (showcase)
        showcase->setScale(scale);
    return showcase;
}

} // namespace qor
