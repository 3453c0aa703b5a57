#include "forms/menus/start/FormExitUI.h"

#include "tessel/loop/Director.h"

namespace qor {

FormExitUI::FormExitUI(Parameters&& parameters) : Form(std::move(parameters)) {
    closeOnBackKey();
    onClickPosted("or2", [] { tessel::Director::instance().end(); });
}

} // namespace qor
