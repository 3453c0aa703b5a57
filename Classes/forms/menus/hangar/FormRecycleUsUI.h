#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Asks before the hangar sells its lowest plane, and shows that plane with its price.
class FormRecycleUsUI : public Form<FormRecycleUsUI> {
public:
    explicit FormRecycleUsUI(Parameters&& parameters);

private:
    void showPlaneToSell();
};

} // namespace qor
