#pragma once

#include "forms/common/Form.h"
#include "forms/menus/battle/PromotionIcon.h"

namespace qor {

/// The result of a boss battle that is lost for good.
class FormBossLose : public Form<FormBossLose> {
public:
    explicit FormBossLose(Parameters&& parameters);

private:
    void initUIStatus();

    PromotionIcon promotion;
};

} // namespace qor
