/*
 * Runs the screen where wingmen are picked, unlocked, raised and fitted. The list of the base
 * class sets the current cell and calls showSelection, which leads to refreshButton; the buttons
 * then act on the current wingman. Levels, cards, fitted wingmen and the edited side live in
 * WingmanManager, coins and jewels in ECOManager, so the form has to redraw after each change.
 * Upgrade and unlock do that through celebrate, while equip refreshes just the slots, the mark and
 * the button's words.
 */
#include "forms/menus/upgrades/FormWmUpgradeUI.h"

#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/WingmanManager.h"
#include "data/WingmanPower.h"
#include "data/tables/RDWingmanIDData.h"
#include "data/tables/RunDataManager.h"
#include "qorCore/component/animation/Spine.h"
#include "qorCore/component/base/Lookup.h"
#include "qorCore/component/ui/UIManager.h"

#include <algorithm>

namespace qor {

namespace {

constexpr const char* LEFT_SIDE = "or89";
constexpr const char* RIGHT_SIDE = "or102";
constexpr const char* UNLOCKED_PANEL = "or99";
constexpr const char* LOCKED_PANEL = "or100";
constexpr const char* SPECIAL_LOCKED_PANEL = "or112";
constexpr const char* NAME = "tb26";
constexpr const char* LEVEL = "tb25";
constexpr const char* UPGRADE_BUTTON = "or94";
constexpr const char* UPGRADE_COST = "tb30";
constexpr const char* UPGRADE_CARDS = "tb33";
constexpr const char* FULL_MARK = "or104";
constexpr const char* CARD_BAR = "or96";
constexpr const char* CARD_COUNT = "tb27";
constexpr const char* EQUIP_BUTTON = "or95";
constexpr const char* EQUIP_WORDS = "tb34";
constexpr const char* UNLOCK_BUTTON = "bt9";
constexpr const char* UNLOCK_COST = "tb29";
constexpr const char* RETURN_BUTTON = "or107";
/// Of the plane screen.
constexpr const char* PLANE_SCREEN_SLOTS = "or96";

constexpr int ONE_MORE = -1;

struct Step {
    int cards;
    int coins;
};

/// The step that leads on from a level; none when the table lacks it.
std::optional<Step> stepFrom(int wingman, int level) {
    const auto& table = RunDataManager::table<RDWingmanIDData>();
    // Index 0 holds the step that leads on from level 1, so level 3 reads index 2. Widening before
    // the subtraction keeps it from overflowing even for the smallest int.
    const int* cards = cc::findAt(table.getUpgradeCount(wingman), std::int64_t{level} - 1);
    const int* coins = cc::findAt(table.getUpgradeCost(wingman), std::int64_t{level} - 1);
    return cards && coins ? std::optional(Step{*cards, *coins}) : std::nullopt;
}

std::optional<Step> nextStep(int wingman) {
    const int level = WingmanManager::getInstance().wingmanLevelLimit[wingman];
    return level < MAX_LEVEL_LIMIT ? stepFrom(wingman, level) : std::nullopt;
}

/// The wingman fitted on the side that is being edited.
int equippedOnEditedSide() {
    const auto& wingmen = WingmanManager::getInstance();
    // A negative number, which refreshWingman skips as an empty side, becomes 0 here, so that
    // callers get a valid index. Wingman 0 may still be locked then, so showEquipped needs its
    // unlock test as well.
    return std::clamp(wingmen.editLeftSide ? wingmen.leftWingmanID : wingmen.rightWingmanID, 0, WINGMAN_COUNT - 1);
}

bool isUnlocked(int wingman) {
    return WingmanManager::getInstance().wingmanUnlocked.test(wingman);
}

/// False, and an offer is opened, when the player holds too little.
bool canAffordOrOfferPack(Currency currency, int price) {
    const bool affordable = ECOManager::getInstance().canAfford(currency, price);
    if (!affordable)
        openPopUp("valuepack");
    return affordable;
}

const char* standAnimation(bool left) {
    // The edited side gets the second animation: while the right side is edited, the left stand
    // plays liaoji_show and the right one liaoji_show2.
    return left == WingmanManager::getInstance().editLeftSide ? "liaoji_show2" : "liaoji_show";
}

} // namespace

FormWmUpgradeUI::FormWmUpgradeUI(Parameters&& parameters)
    : CreateSimpleT(std::move(parameters),
                    Layout{.totalPower = "tb23",
                           .powerEffect = "or108",
                           .slots = {{{LEFT_SIDE, "or92", "or91"}, {RIGHT_SIDE, "or90", "or103"}}}}) {
    showInitialBg();
    // The cells must exist before refreshListViewInfo ticks, marks and scrolls to one of them.
    // Frame numbers start at 1, so wingman 0 asks for number 1.
    initListView(WINGMAN_COUNT, [](int wingman) { return numbered("img/lan", wingman + 1) + ".png"; });
    initUIStatus();
    refreshListViewInfo();
    refreshPlaneShow();
    showPlaneLock();
    refreshButton();

    onClick(LEFT_SIDE, [this] { editSide(true); });
    onClick(RIGHT_SIDE, [this] { editSide(false); });
    onClickPosted(UPGRADE_BUTTON, [this] { upgrade(); });
    onClickPosted(EQUIP_BUTTON, [this] { equip(); });
    onClickPosted(UNLOCK_BUTTON, [this] { unlock(); });
    onClick(RETURN_BUTTON, [this] { returnToPlanes(); });
    releaseUIMaskTouch([this] { close(); });
    onBackKey([this] { post([this] { leave(); }); }, BackKey::OutsideTutorial);
    onLeftScene([] {
        fireRefresh();
        fireRefresh("wingmanShow");
    });
}

bool FormWmUpgradeUI::canUpgrade(int wingman) {
    const auto& wingmen = WingmanManager::getInstance();
    // The level is passed less one, the same index that stepFrom uses: level 3 goes in as 2. A
    // wingman without a next step does not get that far.
    return nextStep(wingman) && wingmen.wmUpgrade(wingman, wingmen.wingmanLevelLimit[wingman] - 1);
}

int FormWmUpgradeUI::shownPlane() const {
    return GameData::getInstance().wingmanEditPlane;
}

void FormWmUpgradeUI::showInitialBg() {
    if (!hasControls({LEFT_SIDE, RIGHT_SIDE}))
        return;
    leftStand = addSkeleton(LEFT_SIDE, "jijizhantai", standAnimation(true), true);
    rightStand = addSkeleton(RIGHT_SIDE, "jijizhantai", standAnimation(false), true);
}

void FormWmUpgradeUI::refreshTipsBg() {
    for (cc::Spine* stand : {leftStand, rightStand}) {
        if (stand)
            stand->setAnimation(0, standAnimation(stand == leftStand), true);
    }
}

void FormWmUpgradeUI::editSide(bool left) {
    // A tap on the side that is already being edited stops here, so the cell the player has picked
    // stays selected.
    if (std::exchange(WingmanManager::getInstance().editLeftSide, left) == left)
        return;
    refreshListViewInfo();
    refreshTipsBg();
}

void FormWmUpgradeUI::refreshListViewInfo() {
    // Set first, as the four calls below read it. It is the fitted wingman at this point, so the
    // mark lands on the right cell.
    current = equippedOnEditedSide();
    changeCheckBoxStatus();
    markCurrentCell();
    showEquipped();
    scrollToCurrent();
}

void FormWmUpgradeUI::showPlaneLock() {
    // Locked as the hangar shows it, so a plane kept back until the ads are removed is not shown as owned here.
    if (ownsPlane(shownPlane()))
        return;
    hide(UNLOCKED_PLANE_PANEL);
    show(LOCKED_PLANE_PANEL);
    clockSpine();
}

void FormWmUpgradeUI::refreshButton() {
    const auto& table = RunDataManager::table<RDWingmanIDData>();
    const bool unlocked = isUnlocked(current);
    setText(NAME, table.getWingmanName(current));
    // One of three panels shows at a time: the unlocked one, the common locked one, or the locked
    // one of SPECIAL_WINGMAN.
    show(UNLOCKED_PANEL, unlocked);
    show(LOCKED_PANEL, !unlocked && current != SPECIAL_WINGMAN);
    show(SPECIAL_LOCKED_PANEL, !unlocked && current == SPECIAL_WINGMAN);
    show(UNLOCK_BUTTON, !unlocked);
    enable(UNLOCK_BUTTON, !unlocked);
    enable(EQUIP_BUTTON, unlocked);
    enable(UPGRADE_BUTTON, unlocked);
    showEquipped();
    if (unlocked)
        refreshUnlockInfo();
    else
        setText(UNLOCK_COST, table.getUnlockCost(current));
}

void FormWmUpgradeUI::refreshUnlockInfo() {
    const auto& wingmen = WingmanManager::getInstance();
    const int level = wingmen.wingmanLevelLimit[current];
    // No step means either the level limit or a gap in the table, and both show the full mark in
    // place of the upgrade button.
    const auto step = nextStep(current);
    setText(LEVEL, level);
    show(UPGRADE_BUTTON, step.has_value());
    show(FULL_MARK, !step);
    if (step) {
        setText(UPGRADE_CARDS, step->cards);
        setText(UPGRADE_COST, step->coins);
    }

    // A full wingman's cards are shown against its last step.
    const int needed = stepFrom(current, std::min(level, MAX_LEVEL_LIMIT - 1)).value_or(Step{}).cards;
    const int cards = wingmen.wingmanLevelCount[current];
    setFraction(CARD_COUNT, cards, needed);
    // With 3 of 10 cards the bar stands at 30. When no cards are needed it is full, which also
    // avoids a division by zero.
    setPercent(CARD_BAR, needed > 0 ? 100.0f * static_cast<float>(cards) / static_cast<float>(needed) : 100);
}

void FormWmUpgradeUI::upgrade() {
    auto& wingmen = WingmanManager::getInstance();
    const auto step = nextStep(current);
    if (!step || !isUnlocked(current))
        return;
    // Cards are checked before coins, so a player short of both gets the card pop-up and not the
    // offer.
    if (wingmen.wingmanLevelCount[current] < step->cards) {
        openPopUp("liaojibzu");
    } else if (canAffordOrOfferPack(Currency::Coins, step->coins)) {
        // The step is a copy of the prices, so it still holds the old level's cards and coins
        // after the level has gone up.
        wingmen.setWingmanLevelLimit(current, ONE_MORE);
        wingmen.setWingmanLevelCount(current, -step->cards);
        ECOManager::getInstance().plusCoin(-step->coins);
        // Comes after the three changes above, because it redraws level, cards and power from the
        // stored values.
        celebrate();
        fireRefresh(RED_POINT_REFRESH);
    }
}

void FormWmUpgradeUI::equip() {
    if (!isUnlocked(current))
        return;
    if (auto& wingmen = WingmanManager::getInstance(); wingmen.editLeftSide)
        wingmen.setLeftWingmanID(current);
    else
        wingmen.setRightWingmanID(current);
    refreshWingman();
    markCurrentCell();
    showEquipped();
}

void FormWmUpgradeUI::showEquipped() {
    const bool equipped = isUnlocked(current) && current == equippedOnEditedSide();
    setText(EQUIP_WORDS, equipped ? "Equipped" : "Equip");
}

void FormWmUpgradeUI::unlock() {
    const int jewels = RunDataManager::table<RDWingmanIDData>().getUnlockCost(current);
    // The unlock test comes first, so a second click on a wingman just bought neither takes jewels
    // nor opens the offer.
    if (isUnlocked(current) || !canAffordOrOfferPack(Currency::Jewels, jewels))
        return;
    ECOManager::getInstance().plusJewel(-jewels);
    WingmanManager::getInstance().setWingmanUnclock(current);
    celebrate();
}

void FormWmUpgradeUI::celebrate() {
    refreshButton();
    showTotalPowerSpine();
    showUpdateSpine();
    // Must follow showUpdateSpine, which sets the gain label back to 0.
    showCurUpatePower(lastWingmanPowerGain());
    showTotalPower();
}

void FormWmUpgradeUI::returnToPlanes() {
    close();
    // The form's name is checked because control names repeat between screens: the name of the
    // plane screen's slots is that of the card bar in this form.
    if (auto* top = cc::UIManager::getInstance().getTopPopUpForm(); top && top->getFormName() == "upgrade")
        Controls(top).show(PLANE_SCREEN_SLOTS);
}

} // namespace qor
