#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Shows the coins of a result and pays them. The layout closes it with the same tap.
class FormMoneyUI : public Form<FormMoneyUI> {
public:
    explicit FormMoneyUI(Parameters&& parameters);
};

} // namespace qor
