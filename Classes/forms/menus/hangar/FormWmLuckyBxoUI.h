#pragma once

#include "forms/common/Form.h"
#include "forms/menus/hangar/HangarDraw.h"

#include <optional>

namespace qor {

/// The hangar's lucky box. It sells draws for wingman coins, dearer each time, and three wingmen for jewels.
class FormWmLuckyBxoUI : public Form<FormWmLuckyBxoUI> {
public:
    explicit FormWmLuckyBxoUI(Parameters&& parameters);

private:
    void initUI();
    void initBoxSpine();
    void drawLuckyBox();
    void buyBestWingman();
    void startDraw(DrawKind kind);
    void showResult();
    void grantUnseenDraw();

    cc::Spine* box = nullptr;
    std::optional<DrawKind> paidDraw; ///< From the payment until the result opens.
};

} // namespace qor
