#include "forms/menus/hangar/FormRecycleUsUI.h"

#include "forms/menus/hangar/HangarRules.h"

namespace qor {

namespace {

constexpr const char* CONFIRM_BUTTON = "or2";

} // namespace

FormRecycleUsUI::FormRecycleUsUI(Parameters&& parameters) : Form(std::move(parameters)) {
    closeOnBackKey();
    onClick(CONFIRM_BUTTON, [] { fireRefresh(HangarRefresh::RECYCLE); });
}

} // namespace qor
