/*
 * Ties the PvP screen to the state in PVEDataManager: the constructor books an abandoned race,
 * wires the buttons and then fills in rank, mine and supply pack. The mine works from a level
 * copied by openMint() and a stored start time, and refreshTime() turns both into the amount to
 * collect. Other forms reach it through refresh events, such as `mintCoin` from the mine form. The
 * supply pack counts down in update(), which is scheduled while the offer lasts.
 */
#include "forms/shop/pvp/FormPvpUI.h"

#include "app/gameStateM.h"
#include "app/host/HostCalls.h"
#include "battle/flow/CountryFlag.h"
#include "battle/flow/DungeonManager.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/util/Arithmetic.h"
#include "data/util/Tools.h"
#include "forms/common/BattleEntry.h"
#include "forms/common/Goods.h"
#include "forms/common/Interstitial.h"
#include "forms/common/Pilot.h"
#include "forms/common/Texts.h"
#include "forms/shop/offers/FromSupplyPackUI.h"
#include "forms/shop/pvp/PvpControls.h"
#include "forms/shop/pvp/PvpLadder.h"
#include "forms/shop/pvp/PvpMine.h"
#include "qorCore/component/animation/Spine.h"
#include "qorCore/component/particles/ExtendParticleDataManager.h"
#include "qorCore/component/particles/ParticleGroup.h"
#include "tessel/base/Clock.h"

namespace qor {

namespace {

using Rank = PVEDataManager::Rank;

constexpr const char* COLLECT_BUTTON = "or18";
constexpr const char* SUPPLY_BUTTON = "or91";
constexpr const char* MINE_TIMER = "mine";
constexpr const char* SUPPLY_OFFER = "supplypack";

constexpr int FIRST_BADGE = 44;
constexpr StarPanels STARS{{{{"or22", 32}, {"or36", 40}, {"or62", 73}}}, "tb10"};
/// A race may just have taken the player here from a tier with other waves.
constexpr std::array<Rank, 3> RANKS_AT_A_WAVE_CHANGE{{{1, 0}, {2, 3}, {3, 0}}};

constexpr int MOST_COINS_WITHOUT_AD = 500;
constexpr int MOST_COINS_OF_A_SMALL_SHOWER = 100;
constexpr int STREAK_FOR_SUPPLY_PACK = 3;

PVEDataManager& pvp() {
    return PVEDataManager::getInstance();
}

void leavePvpMode() {
    // Cleared so that rewardStreak() does not take a later visit for a return from the box.
    gameStateM::getInstance().returnState = gameStateM::Return::None;
    GameData::getInstance().gameMode = BattleMode::Normal;
}

} // namespace

FormPvpUI::FormPvpUI(Parameters&& parameters) : Form(std::move(parameters)) {
    // Comes first, so that the rank and the labels below are read after the race is booked.
    if (pvp().pvpExit)
        PvpLadder::bookAbandonedRace();

    onBackKey(
        [this] {
            leavePvpMode();
            close();
        },
        BackKey::OutsideTutorial);
    onClickPosted("bt1", [this] { startRace(); });
    onClickPosted("or27", leavePvpMode);
    onClickPosted(COLLECT_BUTTON, [this] { collectMine(); });
    onClickPosted(SUPPLY_BUTTON, [] { openPopUp(SUPPLY_OFFER); });

    initUIInfo();
    showRank();
    openMint();
    showRewardTips();
    initMint();
    showUpTips();
    showSupplyPack();
    rewardStreak();
    onRefresh("supplyPackG", [this] { showSupplyPack(); });
}

void FormPvpUI::startRace() {
    auto& data = GameData::getInstance();
    data.gameMode = BattleMode::Pvp;
    if (!data.versionOk)
        openPopUp("pvp_prompt");
    else if (!isPopUpOpen("gamein") && spendOrShowShortage(Currency::Coins, RACE_FEE))
        openPopUp("gamein");
}

void FormPvpUI::initUIInfo() {
    showPvpCoins(*this, "tb7");
    showCurrencies("", "tb5", "tb6");
    // Fired after each upgrade. Collecting pays out what the old level has yielded before the new
    // level starts to count.
    onRefresh("mintCoin", [this] { collectMine(); });
    onRefresh("mintUpgrade", [this] { refreshMint(); });
    onRefresh([this] {
        showRewardTips();
        showUpTips();
    });

    if (hasControls({"or4", "tb3", "tb4"})) {
        showCountryFlag(control("or4"), playerCountry());
        setVerbatim("tb3", cutName(playerName()));
        setText("tb4", GameData::getInstance().planeTotalPower());
    }
    setText("tb19", winRateText());
}

void FormPvpUI::showRank() {
    const Rank rank = pvp().getPvpRank();
    // The waves are loaded again only at these ranks; at others the loaded ones stay.
    if (std::ranges::find(RANKS_AT_A_WAVE_CHANGE, rank) != RANKS_AT_A_WAVE_CHANGE.end())
        DungeonManager::getInstance().loadPvp();

    show(numbered("or", FIRST_BADGE + rank.tier));
    // The panels are hidden first, so that none but those STARS.show() chooses remain.
    for (const auto& panel : STARS.panels)
        hide(panel.name);
    STARS.show(*this, rank);
    // The upper bound is exclusive: the note goes once the tier of the revive bomb is reached.
    const bool hasFirepowerNote = rank.tier >= PVP_TIER_OF_EXTRA_FIRE && rank.tier < PVP_TIER_OF_REVIVE_BOMB;
    show("tb17", hasFirepowerNote);
    setText("tb21", truncateToInt(PVEDataManager::powerOfTier(rank.tier)));
}

void FormPvpUI::showRewardTips() {
    for (int tier = 1; tier <= PvpLadder::TOP_TIER; ++tier) {
        if (pvp().rankRewards.test(tier))
            show("or78", !pvp().rewardsTaken.test(tier));
    }
}

void FormPvpUI::showUpTips() {
    show("or86", PvpMine::upgradePrice(pvp().mineLevel) <= pvp().pvpCoin);
}

void FormPvpUI::initMint() {
    mine = addSkeleton("or16", "kuangshan", numbered("stand", PvpMine::stage(pvp().mineUpgradeCount)), true);
}

void FormPvpUI::refreshMint() {
    const int stage = PvpMine::stage(pvp().mineUpgradeCount);
    if (!mine)
        return;
    // This runs when a new stage has been reached, so the growth starts from the one before: stage
    // 2 plays `show1` and then loops `stand2`.
    mine->setAnimation(0, numbered("show", stage - 1), false);
    mine->addAnimation(0, numbered("stand", stage), true);
}

void FormPvpUI::openMint() {
    // The copy is taken only here, so an upgrade doesn't revalue time that has already passed. At
    // level 0 no timer starts.
    mineLevel = pvp().mineLevel;
    if (mineLevel > 0)
        every(PvpMine::SECONDS_PER_YIELD, MINE_TIMER, [this] { refreshTime(); });
    refreshTime();
}

void FormPvpUI::refreshTime() {
    // Worked out anew from the start time rather than added up, so time spent away from this
    // screen counts as well.
    mineAmount = PvpMine::amountAfter(mineLevel, saturate(Tools::secondsSince(pvp().mineTime)));
    // A full mine gains nothing more, so the timer can rest until openMint() starts it again.
    if (mineAmount >= PvpMine::capacity(mineLevel))
        stopTimer(MINE_TIMER);
    show(COLLECT_BUTTON, mineAmount > 0);
    setText("tb8", mineAmount);
}

void FormPvpUI::collectMine() {
    // 500 coins are collected without an interstitial, 501 may bring one.
    if (mineAmount > MOST_COINS_WITHOUT_AD && areAdsOn()) {
        postTrackEvent("pvp_mineral");
        openInterstitialVeil();
    }
    if (mineAmount > 0)
        showFlyCoin();
    grant(Goods::coins(mineAmount));
    pvp().setMineCoinCount(mineAmount);
    // The clock must restart before openMint() works out the amount, or the coins just granted
    // would show up again. The grant in turn needs `mineAmount` before openMint() overwrites it.
    pvp().setMintTime(tessel::Clock::seconds());
    openMint();
}

void FormPvpUI::showFlyCoin() {
    const char* shower = mineAmount > MOST_COINS_OF_A_SMALL_SHOWER ? "gold1" : "gold2";
    addTo("or85", cc::ExtendParticleDataManager::getInstance().createParticleGroupByName(shower, {0, 0}));
}

void FormPvpUI::rewardStreak() {
    if (gameStateM::getInstance().returnState != gameStateM::Return::FromPvpBox ||
        pvp().winStreak < STREAK_FOR_SUPPLY_PACK)
        return;
    // Hands back the three wins even if a pack is already counting down; in that case no new offer
    // is made.
    pvp().setPvp3Win(-STREAK_FOR_SUPPLY_PACK);
    if (pvp().supplyTimeRun)
        return;
    unscheduleUpdate();
    pvp().setBuySupplyPack(true);
    pvp().setSpupplyPTime(0);
    // Posted because this runs inside the constructor.
    post([] { openPopUp(SUPPLY_OFFER); });
}

void FormPvpUI::showSupplyPack() {
    show(SUPPLY_BUTTON, pvp().supplyPackOnOffer);
    if (!pvp().supplyPackOnOffer)
        return;
    // Taken from the stored start, so the countdown goes on correctly after the form was closed.
    supplySeconds = Tools::secondsLeft(pvp().supplyPackTime, FromSupplyPackUI::WINDOW_SECONDS);
    showSupplyTime();
    // Drops an earlier schedule first, since this method runs again at each `supplyPackG` refresh.
    unscheduleUpdate();
    scheduleUpdate();
}

void FormPvpUI::showSupplyTime() {
    setText("tb23", Tools::toTimeHMS(std::max(supplySeconds, 0), TimeShowType::HoursMinutesSeconds));
}

void FormPvpUI::update(float) {
    ++supplyFrames;
    // Ends the offer. showSupplyPack() then hides the button, and the schedule is dropped after
    // it.
    if (supplySeconds < 1) {
        pvp().setBuySupplyPack(false);
        showSupplyPack();
        unscheduleUpdate();
    } else if (supplyFrames % FRAMES_PER_SECOND == 0) {
        --supplySeconds;
        showSupplyTime();
        pvp().supplyTimeRun = true;
    }
}

} // namespace qor
