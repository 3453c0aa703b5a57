#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Points the player to the day without ads. Its layout does all of it.
class FormRemoveADOneDayTipUI : public Form<FormRemoveADOneDayTipUI> {
public:
    explicit FormRemoveADOneDayTipUI(Parameters&& parameters) : Form(std::move(parameters)) { closeOnBackKey(); }
};

} // namespace qor
