#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Shows an item that was just won, and lets a wheel know when the player has seen it.
class FormGetItemUI : public Form<FormGetItemUI> {
public:
    explicit FormGetItemUI(Parameters&& parameters);
};

} // namespace qor
