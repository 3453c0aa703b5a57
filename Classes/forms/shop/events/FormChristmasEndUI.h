#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The end of a Christmas battle: books its bells, and leads back to the event.
class FormChristmasEndUI : public Form<FormChristmasEndUI> {
public:
    explicit FormChristmasEndUI(Parameters&& parameters);
};

} // namespace qor
