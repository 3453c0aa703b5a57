/*
 * Offers the winner's pending coins in two ways, by a button that pays them as they are and
 * through a video, and ticks the reminder box on opening.
 */
#include "forms/menus/start/FormTipsUI.h"

#include "app/online/DcUtil.h"
#include "data/ECOManager.h"
#include "data/GameData.h"
#include "qorCore/component/ui/UICheckBox.h"

#include <utility>

namespace qor {

FormTipsUI::FormTipsUI(Parameters&& parameters) : Form(std::move(parameters)) {
    initUIStatus();
    closeOnBackKey();
}

void FormTipsUI::initUIStatus() {
    if (auto* remindMe = control<cc::UICheckBox>("or3")) {
        remindMe->setChecked(true);
        GameData::getInstance().setTips(true);
    }
    onClick("or5", [this] { collect(); });
    video.start([this] {
        DcUtil::onEvent("watchWinAD");
        video.play({"watchWinAD", "watchAD"});
    });
}

void FormTipsUI::collect() {
    // The first tap sets the flag, so another one cannot pay the pending coins again.
    if (std::exchange(collected, true))
        return;
    auto& economy = ECOManager::getInstance();
    economy.plusCoin(economy.pendingCoin);
    fireRefresh();
}

} // namespace qor
