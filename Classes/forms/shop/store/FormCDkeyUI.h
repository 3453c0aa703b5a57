#pragma once

#include "forms/common/Form.h"

#include <optional>
#include <string>
#include <vector>

namespace qor {

/// Sends a typed gift code to the server and grants what the server answers with, once for each code, also when the
/// form has closed before the answer came.
class FormCDkeyUI : public Form<FormCDkeyUI> {
public:
    explicit FormCDkeyUI(Parameters&& parameters);

    /// Grants one reward by the number that the server has for it; an unknown number gives nothing. Gives what the
    /// player reads of it, empty for nothing.
    static std::string getReward(int goodsId, int count);

private:
    void submit();
    /// Shows what arrived, or that the code paid nothing.
    void takeReply(const std::optional<std::vector<std::string>>& arrived);
};

} // namespace qor
