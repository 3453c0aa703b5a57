#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Raises the level of the mine for PvP coins. The first level opens it.
class FormPvpMineUI : public Form<FormPvpMineUI> {
public:
    explicit FormPvpMineUI(Parameters&& parameters);

private:
    void nowStage();
    void nextStage();
    void upgrade();
    void showUpdate();

    cc::Spine* effect = nullptr;
};

} // namespace qor
