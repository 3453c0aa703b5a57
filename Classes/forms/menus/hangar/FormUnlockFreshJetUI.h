#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Presents the hangar's new best plane and pays its unlock coins. The back key does not close it.
class FormUnlockFreshJetUI : public Form<FormUnlockFreshJetUI> {
public:
    explicit FormUnlockFreshJetUI(Parameters&& parameters);

private:
    void pay();

    std::string unlockCoins; ///< Decimal text; empty once they are paid.
};

} // namespace qor
