#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Shows a reward that was just granted.
class FormGetCallBackUI : public Form<FormGetCallBackUI> {
public:
    explicit FormGetCallBackUI(Parameters&& parameters);
};

} // namespace qor
