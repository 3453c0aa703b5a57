#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Asks for one to five stars. A good rating goes to the store, any other to a feedback mail.
class FormRateUsUI : public Form<FormRateUsUI> {
public:
    explicit FormRateUsUI(Parameters&& parameters);

private:
    void choose(int stars);
    void submit();

    int rating = 0;
};

} // namespace qor
