#pragma once

#include "forms/common/Form.h"

namespace qor {

/// A milestone of the endless mode. It grants its boxes as it opens: normal ones for odd milestones, epic for even.
class FormEndlessRewadeUI : public Form<FormEndlessRewadeUI> {
public:
    explicit FormEndlessRewadeUI(Parameters&& parameters);

private:
    void initUIStatus();
};

} // namespace qor
