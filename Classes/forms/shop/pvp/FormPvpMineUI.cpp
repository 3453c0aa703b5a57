/*
 * Sells mine levels and shows the figures of the present level beside those of the next. An
 * upgrade pays first, then changes the stored data and the labels, and at last tells the screen
 * behind through refresh events. FormPvpUI answers these by collecting the coins and, at a new
 * stage, by animating the mine.
 */
#include "forms/shop/pvp/FormPvpMineUI.h"

#include "data/util/Arithmetic.h"
#include "forms/shop/pvp/PvpControls.h"
#include "forms/shop/pvp/PvpMine.h"
#include "qorCore/component/animation/Spine.h"
#include "tessel/base/Clock.h"

namespace qor {

namespace {

constexpr const char* EFFECT_HOLDER = "or17";
constexpr int EFFECT_Z = 100;
constexpr std::int64_t OUTPUT_PER_LEVEL = 12;

int mineLevel() {
    return PVEDataManager::getInstance().mineLevel;
}

} // namespace

FormPvpMineUI::FormPvpMineUI(Parameters&& parameters) : Form(std::move(parameters)) {
    closeOnBackKey();
    onClickPosted("or3", [this] { upgrade(); });
    nowStage();
    nextStage();
    onLeftScene([] { fireRefresh(); });
}

void FormPvpMineUI::nowStage() {
    setText("tb3", PvpMine::capacity(mineLevel()));
    setText("tb15", saturate(OUTPUT_PER_LEVEL * mineLevel()));
    setText("tb9", PvpMine::upgradePrice(mineLevel()));
}

void FormPvpMineUI::nextStage() {
    const int next = saturatingAdd(mineLevel(), 1);
    setText("tb4", PvpMine::capacity(next));
    setText("tb16", saturate(OUTPUT_PER_LEVEL * next));
}

void FormPvpMineUI::upgrade() {
    auto& pvp = PVEDataManager::getInstance();
    // The price belongs to the level before the upgrade, so it has to be paid before
    // setMintLevel().
    if (!spendPvpCoins(PvpMine::upgradePrice(pvp.mineLevel)))
        return;
    // The first level starts the clock, so that no time before the opening yields coins.
    if (pvp.mineLevel == 0)
        pvp.setMintTime(tessel::Clock::seconds());
    pvp.setMintLevel();
    nowStage();
    nextStage();
    showUpdate();

    // Read before the count changes, or the new stage could not be told from the old.
    const int oldStage = PvpMine::stage(pvp.mineUpgradeCount);
    pvp.setUpdateMintC();
    if (PvpMine::stage(pvp.mineUpgradeCount) != oldStage) {
        // The mine grows on the screen behind.
        close();
        fireRefresh("mintUpgrade");
    }
    fireRefresh("mintCoin");
}

void FormPvpMineUI::showUpdate() {
    // Created at the first upgrade and replayed after that.
    if (!effect)
        effect = addTo(EFFECT_HOLDER, cc::Spine::create("jinbihuode"), EFFECT_Z);
    if (!effect)
        return;
    show(EFFECT_HOLDER);
    effect->setAnimation(0, "power_up", false);
    effect->setCompleteListener([this](const skeleton::TrackEntryPtr&) { hide(EFFECT_HOLDER); });
}

} // namespace qor
