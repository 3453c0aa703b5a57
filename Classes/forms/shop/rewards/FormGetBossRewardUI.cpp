/*
 * Shows the picture and amount of the boss reward held in GameData, which it only reads.
 */
#include "forms/shop/rewards/FormGetBossRewardUI.h"

#include "data/GameData.h"
#include "qorCore/component/base/Lookup.h"

#include <algorithm>

namespace qor {

namespace {

constexpr const char* AMOUNT = "tb2";
/// Normal boxes, epic boxes, coins, jewels.
constexpr const char* PICTURE_OF_KIND[]{"or6", "or8", "or5", "or7"};

} // namespace

FormGetBossRewardUI::FormGetBossRewardUI(Parameters&& parameters) : Form(std::move(parameters)) {
    closeOnBackKey();
    const auto& data = GameData::getInstance();
    const auto* picture = cc::findAt(PICTURE_OF_KIND, data.bossRewardKind);
    const auto exists = [this](const char* name) { return control(name) != nullptr; };
    // All four pictures must exist, not just the chosen one; if one is absent, the form sets
    // neither picture nor amount.
    if (!picture || !exists(AMOUNT) || !std::ranges::all_of(PICTURE_OF_KIND, exists))
        return;
    show(*picture);
    setText(AMOUNT, data.bossRewardNum);
}

} // namespace qor
