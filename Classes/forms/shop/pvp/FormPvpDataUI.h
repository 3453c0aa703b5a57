#pragma once

#include "forms/common/Form.h"

namespace qor {

/// How one racer's final score came about. `GameData::pvpDataIndex` says whose.
class FormPvpDataUI : public Form<FormPvpDataUI> {
public:
    explicit FormPvpDataUI(Parameters&& parameters);

private:
    void pvpUserData();
};

} // namespace qor
