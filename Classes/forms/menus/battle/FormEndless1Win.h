#pragma once

#include "forms/common/Form.h"
#include "forms/menus/battle/DoubleCoinOffer.h"
#include "forms/menus/battle/PromotionIcon.h"

namespace qor {

/// The result of an endless run: how far it went, and coins that grow with every wave.
class FormEndless1Win : public Form<FormEndless1Win> {
public:
    explicit FormEndless1Win(Parameters&& parameters);

private:
    void initUI();
    void initButtom();
    void initUIStatus();
    void statisticsWaveRange();
    void showAD();
    void refreshUI();

    int wave;
    DoubleCoinOffer offer;
    PromotionIcon promotion;
};

} // namespace qor
