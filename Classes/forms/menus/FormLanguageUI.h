#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The choice of the four languages. A choice is saved, and rebuilds the cover in that language.
class FormLanguageUI : public Form<FormLanguageUI> {
public:
    explicit FormLanguageUI(Parameters&& parameters);

private:
    void initUIStatus();
};

} // namespace qor
