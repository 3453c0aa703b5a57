#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Asks whether to leave the game, and says whether the progress is saved.
class FormExitUI : public Form<FormExitUI> {
public:
    explicit FormExitUI(Parameters&& parameters);
};

} // namespace qor
