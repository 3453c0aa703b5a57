/*
 * Builds the form from its parameters, makes "bt1", where the layout has it, post the opening of
 * "pause", and schedules updates.
 */
#include "forms/menus/FormGameL.h"

#include "qorCore/component/ui/UIManager.h"

namespace qor {

FormGameL::FormGameL(cc::CustomControlCreateFuncParameters&& parameters) {
    initWith(std::move(parameters));
    if (auto* pauseButton = getChildByName("bt1"))
        pauseButton->setTouchEndCallback(
            [this](cc::UIBase*) { post([] { cc::UIManager::getInstance().popUpFormByName("pause"); }); });
    scheduleUpdate();
}

} // namespace qor
