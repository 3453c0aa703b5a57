#pragma once

#include "forms/common/Form.h"

namespace qor {

/// The line-up of a race. It starts the player's own record, shuffles five opponents out of the pool and then launches.
class FormMatchUI : public Form<FormMatchUI> {
public:
    explicit FormMatchUI(Parameters&& parameters);

private:
    void myInfo();
    void opponentInfo();
    void showPlane(Name holder, int plane);
    void showProps(int firstMark, const std::string& props);
};

} // namespace qor
