#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Sells the removal of ads and the forever VIP, and restores a VIP that the store knows of.
class FormRemoveADsUI : public Form<FormRemoveADsUI> {
public:
    explicit FormRemoveADsUI(Parameters&& parameters);

private:
    void showTerms();
    void thankBuyer(int product);
};

} // namespace qor
