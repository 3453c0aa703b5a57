// The panel under the list: the three tracks of an unlocked plane, or the ways to get a locked one.

#include "forms/menus/upgrades/FormUpgradeUI.h"

#include "app/ads/ADs.h"
#include "app/online/DcUtil.h"
#include "battle/effects/SoundManager.h"
#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/tables/RDAirIDData.h"
#include "data/tables/RDAirIDData2.h"
#include "data/tables/RunDataManager.h"
#include "forms/common/Goods.h"
#include "forms/menus/upgrades/PlaneTrack.h"

#include <algorithm>

namespace qor {

namespace {

/// Editor names, by currency.
using CostIcons = std::array<const char*, 3>;

constexpr const char* OWNED_MARK = "or88";
// From or64 there is room for eleven frames before the pips begin at or75, which limits how far
// MAX_LEVEL_LIMIT can grow.
constexpr int FIRST_LEVEL_FRAME = 64;
constexpr int FIRST_LEVEL_PIP = 75;

constexpr const char* STARS_NEEDED_ROW = "or47";
constexpr const char* STARS_NEEDED = "tb13";
constexpr const char* UNLOCK_BUTTON = "bt6";
constexpr const char* UNLOCK_COST = "tb6";
// The icons stand in the order of Currency, since showCostIcon compares the position with the
// kind.
constexpr CostIcons UNLOCK_ICONS{"or56", "or57", "or58"};
constexpr const char* BUY_BUTTON = "bt7";
constexpr const char* BUY_PRICE = "tb7";
constexpr const char* UNLOCK_HOLDER = "or63";

/// What is said of a plane that the store does not sell, while it is locked.
constexpr struct {
    int plane;
    const char* note;
} NOTES[]{{TITAN_PLANE, "tb20"},
          {VIP_PLANE, "or99"},
          {EXTRA_LIFE_PLANE, "or105"},
          {FESTIVAL_PLANE, "tb25"},
          {UNRELEASED_PLANE, "or106"}};

bool isUnlockedByStars(int plane) {
    return plane != VIP_PLANE && plane != UNRELEASED_PLANE;
}

bool hasStarsFor(int plane) {
    return ECOManager::getInstance().stars >= RunDataManager::table<RDAirIDData>().getUnlockStars(plane);
}

// A table type of 1 becomes currency 0, and 2 becomes 1. A type of 0 or below becomes -1, which
// matches no icon. Coin prices come from a second table, all others from the first.
UpgradeCost unlockCostOf(int plane) {
    const auto& planes = RunDataManager::table<RDAirIDData>();
    // The table counts the currencies of an unlock from 1.
    const auto kind = static_cast<Currency>(std::max(planes.getCostType(plane), 0) - 1);
    return {kind, kind == Currency::Coins ? RunDataManager::table<RDAirIDData2>().getCostNum(plane)
                                          : planes.getCostNum(plane)};
}

/// Without a cost no icon shows.
void showCostIcon(const Controls& form, const CostIcons& icons, const UpgradeCost* cost) {
    for (int kind = 0; kind < std::ssize(icons); ++kind)
        form.show(icons[kind], cost && cost->kind == static_cast<Currency>(kind));
}

} // namespace

// What one track needs on the panel, so that the same code draws and upgrades all three. The price
// is not kept here but asked of PlaneTrack, as it belongs to the next step.
struct FormUpgradeUI::TrackRow {
    PlaneTrack::Kind kind;
    const char* button;
    const char* fullMark;
    const char* cost;
    CostIcons icons;
    const char* redPoint = "";
    const char* bonus = "";
    // Multiplied by the value of the track for the bonus text: at 5, a value of 4 reads "+ 20%".
    int percentPerStep = 0;
    // Only announced in the effect after an upgrade; the change itself is made by
    // PlaneTrack::raise.
    int powerGain;
};

const FormUpgradeUI::TrackRow FormUpgradeUI::TRACK_ROWS[]{
    {.kind = PlaneTrack::Kind::Level,
     .button = "bt4",
     .fullMark = "bt10",
     .cost = "tb10",
     .icons = {"or53", "or107", "or112"},
     .redPoint = "or5",
     .powerGain = POWER_PER_LEVEL_LIMIT},
    {.kind = PlaneTrack::Kind::Power,
     .button = "bt5",
     .fullMark = "bt9",
     .cost = "tb11",
     .icons = {"or54", "or108", "or113"},
     .redPoint = "or6",
     .bonus = "tb19",
     .percentPerStep = 5,
     .powerGain = POWER_PER_POWER_LEVEL},
    {.kind = PlaneTrack::Kind::Dodge,
     .button = "bt11",
     .fullMark = "tb34",
     .cost = "tb31",
     .icons = {"or109", "or111", "or114"},
     .bonus = "tb32",
     .percentPerStep = DODGE_PERCENT_PER_LEVEL,
     .powerGain = POWER_PER_DODGE_LEVEL},
};

void FormUpgradeUI::initUIInfo() {
    // The rows are static, so the reference in a handler stays valid however long the form lives.
    for (const TrackRow& row : TRACK_ROWS)
        onClick(row.button, [this, &row] { upgrade(row); });
    onClickPosted(UNLOCK_BUTTON, [this] { unlockByCost(); });
    onClickPosted(BUY_BUTTON, [this] {
        // The product is looked up at the tap, as the selection may have changed since the handler
        // was set.
        if (const auto product = productOfPlane(current))
            ADs::getInstance().PlayerPay(*product);
    });
}

bool FormUpgradeUI::hasRedPoint(int plane) const {
    return std::ranges::any_of(TRACK_ROWS,
                               [plane](const TrackRow& row) { return PlaneTrack(plane, row.kind).hasRedPoint(); });
}

// Redraws the panel for the selected plane, and must run after a change of selection, ownership or
// track. It shows one of the two halves and lets the matching method fill it in; the hidden half
// keeps its old texts.
void FormUpgradeUI::refreshButton() {
    const bool owned = ownsPlane(current);
    showAll({UNLOCKED_PLANE_PANEL, OWNED_MARK}, owned);
    show(LOCKED_PLANE_PANEL, !owned);
    for (const auto& [plane, note] : NOTES)
        show(note, !owned && plane == current);
    for (const TrackRow& row : TRACK_ROWS) {
        const PlaneTrack track(current, row.kind);
        enable(row.button, owned && track.nextStep());
        show(row.redPoint, track.hasRedPoint());
    }
    // These go by the stored unlock, which unlockByCost tests too, and not by `owned`.
    for (const char* button : {UNLOCK_BUTTON, BUY_BUTTON})
        enable(button, !GameData::getInstance().planeUnlocked.test(current));
    if (owned)
        showUnclockButtonInfo();
    else
        showClockButtonInfo();
}

void FormUpgradeUI::showUnclockButtonInfo() {
    const int level = PlaneTrack(current, PlaneTrack::Kind::Level).value();
    // At level 3 every frame shows, and the pips or75 to or77 are lit.
    for (int pip = 0; pip < MAX_LEVEL_LIMIT; ++pip) {
        show(numbered("or", FIRST_LEVEL_FRAME + pip));
        show(numbered("or", FIRST_LEVEL_PIP + pip), pip < level);
    }
    for (const TrackRow& row : TRACK_ROWS) {
        const PlaneTrack track(current, row.kind);
        const UpgradeCost* step = track.nextStep();
        // The product is worked out in 64 bits, so that a large value cannot overflow an int.
        setText(row.bonus, "+ " + std::to_string(std::int64_t{track.value()} * row.percentPerStep) + "%");
        // The dodge button stays, and its full mark takes the place of the price.
        show(row.button, step || row.kind == PlaneTrack::Kind::Dodge);
        show(row.fullMark, !step);
        show(row.cost, step);
        showCostIcon(*this, row.icons, step);
        if (step)
            setText(row.cost, step->amount);
    }
}

void FormUpgradeUI::showClockButtonInfo() {
    // Lacking stars show this row and hide the unlock button below; enough stars do the reverse. A
    // plane outside the star route shows neither.
    show(STARS_NEEDED_ROW, isUnlockedByStars(current) && !hasStarsFor(current));
    setText(STARS_NEEDED, RunDataManager::table<RDAirIDData>().getUnlockStars(current));

    const UpgradeCost cost = unlockCostOf(current);
    show(UNLOCK_BUTTON, isUnlockedByStars(current) && hasStarsFor(current));
    showCostIcon(*this, UNLOCK_ICONS, &cost);
    if (current == TITAN_PLANE || current == FESTIVAL_PLANE)
        setFraction(UNLOCK_COST, GameData::getInstance().titanDebrisCount, cost.amount);
    else
        setText(UNLOCK_COST, cost.amount);

    const auto product = productOfPlane(current);
    show(BUY_BUTTON, product.has_value());
    if (product)
        setPrice(BUY_PRICE, *product);
    if (current == UNRELEASED_PLANE)
        hide(TRIAL_BUTTON);
}

void FormUpgradeUI::upgrade(const TrackRow& row) {
    const PlaneTrack track(current, row.kind);
    const UpgradeCost* step = track.nextStep();
    // The order matters: a full track never gets as far as a payment, and a payment that fails
    // leaves the track as it was.
    if (!step || !spendOrShowShortage(step->kind, step->amount))
        return;
    GameData::getInstance().setDailyNumManager(DailyTaskType::UpgradePlane, 1);
    track.raise();
    refreshButton();
    // The effects follow later, with the plane copied at the tap, since the selection may have
    // moved on by then.
    post([this, &row, plane = current] {
        showTotalPowerSpine();
        showUpdateSpine();
        showCurUpatePower(row.powerGain);
        showTotalPower();
        DcUtil::onEvent(row.kind == PlaneTrack::Kind::Dodge ? numbered("dodge_upgrade_", plane) : "upgrade");
        fireRefresh(RED_POINT_REFRESH);
        SoundManager::playSound(SoundManager::SoundEffect::LevelUp);
    });
}

void FormUpgradeUI::unlockByCost() {
    auto& data = GameData::getInstance();
    // The click was posted, so a second one can arrive after the first has unlocked the plane, and
    // must not be charged.
    if (data.planeUnlocked.test(current) || !isUnlockedByStars(current) || !hasStarsFor(current))
        return;
    const auto [kind, amount] = unlockCostOf(current);
    // The shortage notice leads to the shop, which only helps with these two.
    const bool soldInShop = kind == Currency::Coins || kind == Currency::Jewels;
    // With too little of any other currency nothing happens: canAfford stops the call before it
    // can show the notice.
    if ((soldInShop || ECOManager::getInstance().canAfford(kind, amount)) && spendOrShowShortage(kind, amount)) {
        data.setPlaneUnclock(current);
        celebrateUnlock();
    }
}

// Common end of an unlock by cost, a store purchase and a pack. The panel and the offers are
// redrawn before the effect, which holds back touches until it is over.
void FormUpgradeUI::celebrateUnlock() {
    SoundManager::playSound(SoundManager::SoundEffect::Thud);
    refreshButton();
    initGiftBt();
    showTotalPower();
    unClockSpine();
    showTotalPowerSpine();
}

void FormUpgradeUI::unClockSpine() {
    // Touch and the way back are both blocked until the callback, which must release them again or
    // the player could not leave.
    setTouchEnable(false);
    boostPending = true;
    playSkeleton(UNLOCK_HOLDER, LOCK_SKELETON, "zong", [this] {
        boostPending = false;
        setTouchEnable(true);
        showUpdateSpine();
        showCurUpatePower(POWER_PER_PLANE);
        openPopUp("zhulijinbi");
    });
}

} // namespace qor
