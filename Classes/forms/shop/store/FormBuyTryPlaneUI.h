#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Sells the plane that the player has just tried.
class FormBuyTryPlaneUI : public Form<FormBuyTryPlaneUI> {
public:
    explicit FormBuyTryPlaneUI(Parameters&& parameters);
};

} // namespace qor
