#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The calendar of the 28 daily rewards. Signing marks the next day and pays its reward.
class FormSignInUI : public Form<FormSignInUI> {
public:
    explicit FormSignInUI(Parameters&& parameters);

private:
    void initUIStatus();
    void refreshRewardInfo();
    void markSigned(int day);
    void sign();

    Controls calendar{nullptr};
};

} // namespace qor
