#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The choice of the four languages. A choice is saved, and rebuilds the cover in that language.
class FormLanguageUI : public Form<FormLanguageUI> {
public:
    explicit FormLanguageUI(Parameters&& parameters);

    /// Stores the language, and shows it by starting again from the cover.
    static void switchTo(const std::string& tag);

    /// A button of another screen that switches to a language, with the mark that it shows while the texts are in
    /// it. A null tag stands for the languages that no other button of the screen names.
    struct Switch {
        const char* tag;
        const char* mark;
    };
    /// Shows the mark of the language that the texts are in now, and hides the others.
    static void markCurrent(const Controls& screen, std::initializer_list<Switch> switches);

private:
    void initUIStatus();
};

} // namespace qor
