#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The wait before a race, until five opponents are in hand. When they can't be had, it gives back what the player
/// paid.
class FormMatchingUI : public Form<FormMatchingUI> {
public:
    explicit FormMatchingUI(Parameters&& parameters);

private:
    void onReloaded(bool ok);
    void onTimeOut();
    void openMatch();
    void failLoadDataLogic(bool retry);
};

} // namespace qor
