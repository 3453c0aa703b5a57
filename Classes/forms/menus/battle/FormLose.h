#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The result of a level that is lost for good. It pays a coin for each kill, and offers help after several losses.
class FormLose : public Form<FormLose> {
public:
    explicit FormLose(Parameters&& parameters);

private:
    void initUIStatus();
    void showRedPoint();
    void retry();
    void goToMap();

    int level;
};

} // namespace qor
