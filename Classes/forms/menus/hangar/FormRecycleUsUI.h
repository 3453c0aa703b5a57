#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Asks before the hangar sells its lowest plane.
class FormRecycleUsUI : public Form<FormRecycleUsUI> {
public:
    explicit FormRecycleUsUI(Parameters&& parameters);
};

} // namespace qor
