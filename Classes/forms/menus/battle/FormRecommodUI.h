#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The advice before a level that is too hard: upgrade, buy the next plane, or fly anyway.
class FormRecommodUI : public Form<FormRecommodUI> {
public:
    explicit FormRecommodUI(Parameters&& parameters);

private:
    void showNextPlane();
    void startAnyway();

    int level;
    int difficulty;
    bool starting = false;
};

} // namespace qor
