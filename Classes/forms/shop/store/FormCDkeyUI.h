#pragma once

#include "forms/common/Form.h"

namespace qor {

/// Sends a typed gift code to the server and grants what the server answers with, once for each code, also when the
/// form has closed before the answer came.
class FormCDkeyUI : public Form<FormCDkeyUI> {
public:
    explicit FormCDkeyUI(Parameters&& parameters);

    /// Grants one reward by the number that the server has for it; an unknown number gives nothing.
    static void getReward(int goodsId, int count);

private:
    void submit();
    /// Shows whether the code paid.
    void takeReply(bool paid);
};

} // namespace qor
