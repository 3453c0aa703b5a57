#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Stands behind the host's view of the game's web page, which is shown once, and closes it.
class FormWebShowUI : public Form<FormWebShowUI> {
public:
    explicit FormWebShowUI(Parameters&& parameters);

private:
    void closePage();
};

} // namespace qor
