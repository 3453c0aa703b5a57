#include "forms/FormRegistry.h"

#include "qorCore/component/ui/UIManager.h"

// From the logo to the level map.

// Into a battle.
#include "forms/menus/FormGameL.h"

// Revives and results.

// Upgrades, settings and profile.

// The hangar.

// The shop and its offers.

// Wheels, boxes and daily rewards.

// PvP.

// Seasonal events.

namespace qor {

namespace {

template <class Form>
void add(const char* layout) {
    cc::UIManager::getInstance().registUICustomControlCreateFunc(
        layout, layout, [](cc::CustomControlCreateFuncParameters parameters) { Form::create(std::move(parameters)); });
}

} // namespace

void registerForms() {
    // From the logo to the level map.

    // Into a battle.
    add<FormGameL>("battle_ui");

    // Revives and results.

    // Upgrades, settings and profile.

    // The hangar.

    // The shop and its offers.

    // Wheels, boxes and daily rewards.

    // PvP.

    // Seasonal events.
}

} // namespace qor
