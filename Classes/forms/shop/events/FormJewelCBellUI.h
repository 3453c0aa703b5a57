#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Sells bells for jewels.
class FormJewelCBellUI : public Form<FormJewelCBellUI> {
public:
    explicit FormJewelCBellUI(Parameters&& parameters);
};

} // namespace qor
