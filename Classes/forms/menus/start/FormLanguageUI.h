#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The choice of the four languages. A choice is saved, and rebuilds the cover in that language.
class FormLanguageUI : public Form<FormLanguageUI> {
public:
    explicit FormLanguageUI(Parameters&& parameters);

    /// Stores the language, and shows it by starting again from the cover.
    static void switchTo(const std::string& tag);

private:
    void initUIStatus();
};

} // namespace qor
