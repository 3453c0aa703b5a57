#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Tells the player that coins or jewels are short. Its layout does all of it; the back key closes it as a
/// layout-only notice's does.
class FormShortCoinAndJewelUI : public Form<FormShortCoinAndJewelUI> {
public:
    explicit FormShortCoinAndJewelUI(Parameters&& parameters) : Form(std::move(parameters)) { closeOnBackKey(); }
};

} // namespace qor
