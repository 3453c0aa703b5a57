#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The player's tier after a race: a star is won or lost, or the medal of a new tier is awarded.
class FormPvpRankUpUI : public Form<FormPvpRankUpUI> {
public:
    explicit FormPvpRankUpUI(Parameters&& parameters);

private:
    void showMedal();
    void showNewStar(Name mark);
    void goOn();

    bool won = false;
};

} // namespace qor
