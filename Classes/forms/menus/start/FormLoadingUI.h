#pragma once

#include "forms/common/Form.h"

namespace qor {

/// What is seen between two scenes. It clears up after the battle, spread over a few frames.
class FormLoadingUI : public Form<FormLoadingUI> {
public:
    explicit FormLoadingUI(Parameters&& parameters);

    void update(float) override;

private:
    int frame = 0;
};

} // namespace qor
