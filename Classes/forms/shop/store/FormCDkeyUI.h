#pragma once

#include "forms/common/Form.h"

#include <string>
#include <vector>

namespace cc {
struct CDkeyReward;
}

namespace qor {

/// Sends a typed gift code to the server and grants what the server answers with.
class FormCDkeyUI : public Form<FormCDkeyUI> {
public:
    explicit FormCDkeyUI(Parameters&& parameters);

    /// Grants one reward by the number that the server has for it; an unknown number gives nothing. Gives what the
    /// player reads of it, empty for nothing.
    static std::string getReward(int goodsId, int count);

private:
    void submit();
    void takeReply(bool redeemed, const std::vector<cc::CDkeyReward>& rewards);
};

} // namespace qor
