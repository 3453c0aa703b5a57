/*
 * Closes the form through the same posted work, whether by button or back key.
 */
#include "forms/menus/start/FormNetworkTipsUI.h"

namespace qor {

FormNetworkTipsUI::FormNetworkTipsUI(Parameters&& parameters) : Form(std::move(parameters)) {
    const Work dismiss = [this] { close(); };
    onClickPosted("bt2", dismiss);
    onBackKey([this, dismiss] { post(dismiss); });
}

} // namespace qor
