#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The healthy-play notice that opens the game in Chinese. The boot scene decides how long it stays.
class FormWarningUI : public Form<FormWarningUI> {
public:
    explicit FormWarningUI(Parameters&& parameters) : Form(std::move(parameters)) {
        ignoreBackKey("the boot decides how long the notice stays");
    }
};

} // namespace qor
