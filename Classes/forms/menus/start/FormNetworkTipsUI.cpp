#include "forms/menus/start/FormNetworkTipsUI.h"

namespace qor {

FormNetworkTipsUI::FormNetworkTipsUI(Parameters&& parameters) : Form(std::move(parameters)) {
    onClickPosted("bt2", [this] { close(); });
}

} // namespace qor
