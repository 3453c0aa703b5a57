#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The help after four losses of a level: for a video it starts again at once, with a strong plane and one more life.
class FormLose4UI : public Form<FormLose4UI> {
public:
    explicit FormLose4UI(Parameters&& parameters);

private:
    void showVideo();
    void restartWithHelp();

    int bonusPlane = 0;
    bool granted = false;
};

} // namespace qor
