/*
 * Gives the PvP screens their common pieces: rows of stars, a coin label that follows the balance,
 * payment in PvP coins, event reports and copies of layout elements.
 */
#include "forms/shop/pvp/PvpControls.h"

#include "app/host/HostCalls.h"
#include "app/online/DcUtil.h"
#include "forms/common/Controls.h"
#include "forms/common/Navigation.h"
#include "forms/shop/pvp/PvpLadder.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/UIManager.h"

namespace qor {

namespace {

// Indexed by tier - 1: tier 4 reads entry 3 and gets panel 1.
constexpr std::array<int, PvpLadder::TOP_TIER> PANEL_OF_TIER{0, 0, 0, 1, 1, 2};
constexpr int MOST_MARKS = 5;

} // namespace

// Only shows controls and hides none, so whatever was visible before stays. With 8 stars in the
// top tier, five marks light up and the label says 8.
std::string StarPanels::show(const Controls& controls, PVEDataManager::Rank rank) const {
    if (rank.tier == 0)
        return "";
    const Panel& panel = panels[PANEL_OF_TIER[rank.tier - 1]];
    controls.show(panel.name);
    if (rank.tier == PvpLadder::TOP_TIER)
        controls.setText(countLabel, rank.stars);

    std::string mark;
    for (int i = 0; i < std::min(rank.stars, MOST_MARKS); ++i) {
        mark = numbered("or", panel.firstMark + i);
        controls.show(mark);
    }
    return mark;
}

void showPvpCoins(const Controls& controls, const std::string& label) {
    // Holds copies, because the refresh calls it long after this function has returned.
    const auto draw = [controls, label] { controls.setText(label, PVEDataManager::getInstance().pvpCoin); };
    draw();
    if (auto* owner = controls.control(label))
        cc::UIManager::getInstance().registerUIRefreshFunctionWithName("updatePvpCoinUI", owner, draw);
}

bool spendPvpCoins(int price) {
    auto& pvp = PVEDataManager::getInstance();
    // A balance equal to the price is enough and leaves 0.
    if (pvp.pvpCoin < price) {
        openPopUp("pvp_lvup");
        return false;
    }
    pvp.plusPvpCoin(-price);
    return true;
}

void postRaceEvent(const std::string& name) {
    // The name is copied into the closure, which outlives the caller's string.
    cc::Tools::pushFunctionToTesselThread([name] {
        DcUtil::onEvent(name);
        jniTrackEvent(name);
    });
}

cc::UIBase* stampElement(cc::UIBase* holder, const std::string& layout, const std::string& element, int zOrder) {
    cc::UIBase* copy = holder ? buildElement(layout, element) : nullptr;
    if (copy) {
        copy->placeAt({0, 0});
        holder->addChild(copy, zOrder);
    }
    return copy;
}

} // namespace qor
