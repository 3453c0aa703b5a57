/*
 * Connects the pause button and starts the updates that count frames.
 */
#include "forms/menus/battle/FormGameL.h"

namespace qor {

FormGameL::FormGameL(Parameters&& parameters) : Form(std::move(parameters)) {
    onClickPosted("bt1", [] { openPopUp("pause"); });
    scheduleUpdate();
}

} // namespace qor
