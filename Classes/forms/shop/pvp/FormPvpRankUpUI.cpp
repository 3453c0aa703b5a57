/*
 * Shows the outcome of the last race as a medal with stars, judged by `lastPlace` and the current
 * rank. A new tier plays its award first and sets up the standing medal when that ends; otherwise
 * the medal stands at once. The button then closes the form, after a win possibly behind an
 * interstitial.
 */
#include "forms/shop/pvp/FormPvpRankUpUI.h"

#include "data/GameRules.h"
#include "forms/common/Interstitial.h"
#include "forms/shop/pvp/PvpControls.h"
#include "forms/shop/pvp/PvpLadder.h"
#include "qorCore/component/animation/Spine.h"

namespace qor {

namespace {

constexpr const char* CLOSE_BUTTON = "or6";
constexpr const char* MEDAL_HOLDER = "or2";
constexpr const char* MEDAL = "xunzhang";
constexpr StarPanels STARS{{{{"or7", 3}, {"or8", 11}, {"or9", 15}}}, "tb1"};
constexpr int NEW_STAR_Z = 100;
constexpr float VEIL_DELAY = 0.2f;

} // namespace

FormPvpRankUpUI::FormPvpRankUpUI(Parameters&& parameters) : Form(std::move(parameters)) {
    ignoreBackKey("the new rank is left by its button, which may be followed by an interstitial");
    won = PvpLadder::isWin(PVEDataManager::getInstance().lastPlace);
    show(won ? "tb3" : "tb4");
    if (std::ranges::all_of(STARS.panels, [this](const auto& panel) { return control(panel.name) != nullptr; }))
        showMedal();
    onClick(CLOSE_BUTTON, [this] { goOn(); });
}

void FormPvpRankUpUI::showMedal() {
    const PVEDataManager::Rank rank = PVEDataManager::getInstance().getPvpRank();
    const std::string tier = std::to_string(rank.tier);
    // Shared by both paths below. The stars come after the medal, and the mark that STARS.show()
    // returns is where a win puts its sparkle.
    const auto stand = [this, rank, tier] {
        addSkeleton(MEDAL_HOLDER, MEDAL, tier + "_stand", true);
        const std::string lastMark = STARS.show(*this, rank);
        if (won)
            showNewStar(lastMark);
    };
    // A win that leaves no stars means a new tier. For tier 2, `2_show` plays once and `2_stand`
    // follows.
    if (won && rank.stars == 0) {
        playSkeleton(MEDAL_HOLDER, MEDAL, tier + "_show", stand);
        postRaceEvent("rank_" + tier);
    } else {
        stand();
    }
}

void FormPvpRankUpUI::showNewStar(Name mark) {
    const char* sparkle = "or2";
    const Controls effect(stampElement(control(mark), "pvp_lizi", sparkle, NEW_STAR_Z));
    if (auto* star = effect.addSkeleton(sparkle, "xing", "chuxian", false))
        star->addAnimation(0, "stand", true);
}

void FormPvpRankUpUI::goOn() {
    // Keeps a second click from starting the delayed exit again.
    enable(CLOSE_BUTTON, false);
    if (!won || !areAdsOn()) {
        close();
        return;
    }
    after(VEIL_DELAY, [this] {
        openInterstitialVeil();
        close();
    });
}

} // namespace qor
