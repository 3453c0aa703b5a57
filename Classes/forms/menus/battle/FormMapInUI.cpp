/*
 * Prepares a battle: shows its mode or level, lets the player load props, a ship and wingmen, and
 * hands over to the next form. Loading takes items out of stock at once, so leaving has to settle
 * them: refund returns them, handOverTo leaves them to the battle, and settled keeps the two from
 * both happening. The prop shop and the ship choice answer through the events changeNum and
 * showPlaneShip. In normal mode recommendPower sets powerTooLow, which playNormalMode checks
 * before it starts.
 */
#include "forms/menus/battle/FormMapInUI.h"

#include "app/online/DcUtil.h"
#include "battle/flow/DungeonManager.h"
#include "battle/player/PlayerM.h"
#include "data/ECOManager.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/PVEDataManager.h"
#include "data/WingmanManager.h"
#include "data/tables/RDAirIDData.h"
#include "data/tables/RDNormalData.h"
#include "data/tables/RunDataManager.h"
#include "forms/common/BattleEntry.h"
#include "forms/common/Goods.h"
#include "forms/menus/battle/PropShopEntry.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/tools/Tools.h"
#include "qorCore/component/ui/UIAniBox.h"
#include "tessel/scene/Sprite.h"

#include <algorithm>
#include <utility>

namespace qor {

namespace {

constexpr const char* CLOSE_BUTTON = "bt1";
constexpr const char* SHIP_SLOT = "bt2";
constexpr const char* START_BUTTON = "bt11";
constexpr const char* LEVEL_LABEL = "tb2";
constexpr const char* REWARD_PANEL = "or29";
constexpr const char* REWARD_LABEL = "tb10";
constexpr const char* WHEEL_BUTTON = "or30";
constexpr const char* REMINDER_PANEL = "or19";
constexpr const char* REMINDER_BUTTON = "or20";
constexpr const char* POWER_MET_LABEL = "tb17";
constexpr const char* POWER_LACKING_LABEL = "tb19";
constexpr const char* OWN_POWER_LABEL = "tb20";
const Controls::Names DIFFICULTY_BOXES{"or11", "or16", "or17"};
const Controls::Names DIFFICULTY_MARKS{"or2", "or3", "or4"};
const Controls::Names LEVEL_TEXTS{"or28", "or31", "tb1", "tb18"};
const Controls::Names ENDLESS_TEXTS{"tb13", "tb14"};
constexpr const char* BOSS_HEADING = "tb33";
constexpr const char* PVP_HEADING = "tb32";
constexpr const char* ACTIVITY_HEADING = "tb34";

// Names of the controls for one prop: the box to tap, the stock label, the hint shown while the
// box is touched, and the icon passed to the shop.
struct PropSlot {
    const char* box;
    const char* stock;
    const char* hint;
    const char* icon;
};

/// By prop kind.
constexpr PropSlot PROP_SLOTS[PropKind::COUNT]{
    {"bt6", "tb3", "or23", "or5"}, {"bt7", "tb4", "or24", "or6"},  {"bt8", "tb5", "or25", "or7"},
    {"bt9", "tb6", "or26", "or8"}, {"bt10", "tb7", "or27", "or9"},
};

// The member pointer lets one loop handle both sides: it picks leftWingmanID or rightWingmanID of
// the manager.
struct WingmanSlot {
    const char* button;
    const char* lock;
    int opensAtLevel;
    int WingmanManager::*wingman;
};

// Left comes first: showWingman takes index 0 for the left side, and wingmanPictures uses the same
// indexes.
constexpr WingmanSlot WINGMAN_SLOTS[]{
    {"bt12", "bt14", LEFT_WINGMAN_LEVEL, &WingmanManager::leftWingmanID},
    {"bt13", "bt15", RIGHT_WINGMAN_LEVEL, &WingmanManager::rightWingmanID},
};

/// Levels are only played on this difficulty; the other two are on display.
constexpr int DIFFICULTY = Difficulty::NORMAL;
constexpr float PROP_TUTORIAL_DELAY = 0.1f;
// Marks the ship picture among the slot's children so that it can be found and removed.
constexpr int SHIP_BADGE_TAG = 888;
// If the first locked plane is one of these, a weak player is not held up by the recommend pop-up.
constexpr int NEVER_RECOMMENDED[]{TITAN_PLANE, VIP_PLANE, UNRELEASED_PLANE};

/// The first plane that the player's stars have only just reached.
std::optional<int> planeToRemindOf() {
    const auto& data = GameData::getInstance();
    const auto& planes = RunDataManager::table<RDAirIDData>();
    for (int plane = FIRST_LOCKED_PLANE; plane < PLANE_COUNT; ++plane) {
        // Needs an exact match: at 30 stars a plane that costs 30 qualifies, one that costs 25
        // does not. Unlocked and already reminded planes are passed over.
        if (ECOManager::getInstance().stars == planes.getUnlockStars(plane) && !data.planeUnlocked.test(plane) &&
            plane != VIP_PLANE && !data.planeReminded.test(plane))
            return plane;
    }
    return std::nullopt;
}

bool hasPlaneToRecommend() {
    const std::vector<int> locked = PlayerM::getLockPlane();
    // Judges the front of the list alone; with no locked plane there is nothing to recommend.
    return !locked.empty() && std::ranges::count(NEVER_RECOMMENDED, locked.front()) == 0;
}

} // namespace

FormMapInUI::FormMapInUI(Parameters&& parameters)
    : Form(std::move(parameters)), mode(GameData::getInstance().gameMode),
      level(DungeonManager::getInstance().curLevel) {
    auto& data = GameData::getInstance();
    offerFreeProp();
    // Clears what an earlier battle left, before showChoosePlaneShip draws the badge from
    // shipPlaneId.
    data.extraLives = 0;
    data.shipPlaneId = 0;
    showCurMode();
    initUIStatus();
    showChoosePlaneShip();
    onBackKey(
        [this] {
            // The stock is put right before the form goes away.
            refund();
            post([this] { leave(); });
        },
        BackKey::OutsideTutorial);
    onRefresh("refershPropC", [this] {
        refreshPropCount();
        closePopUp("buyitem");
    });
    // A trial flight from one of the upgrade screens takes the player away from this battle.
    onLeftScene([this] {
        if (DungeonManager::getInstance().isTrialFlight())
            refund();
    });
}

void FormMapInUI::offerFreeProp() {
    const auto& data = GameData::getInstance();
    // The gift needs the newest level, not yet taught, so replaying an old level brings no prop.
    if (mode != BattleMode::Normal || level != PROP_TUTORIAL_LEVEL || data.topLevel != level ||
        data.getIsLevelTeached(level))
        return;
    grant(Goods::prop(PropKind::MAX_FIRE));
    refreshPropCount();
    after(PROP_TUTORIAL_DELAY, [] { openPopUp("teachitem"); });
}

void FormMapInUI::initUIStatus() {
    initPropCheckBox();
    showStarAndCoin();
    showWingman();
    setText(LEVEL_LABEL, level);
    if (mode == BattleMode::Normal) {
        remindOfPlane();
        recommendPower();
    } else {
        showModeHeading();
    }

    // The layout has these four open or close their forms.
    onClick(WHEEL_BUTTON, [] { GameData::getInstance().lotteryFromEntry = true; });
    onClick(REMINDER_BUTTON, [this] {
        GameData::getInstance().upgradePlaneHintId = remindedPlane;
        GameData::getInstance().upgradePlaneHint = true;
    });
    onClickPosted(SHIP_SLOT, [this] {
        // The tap also takes out a ship loaded earlier, so choosing again cannot use up two.
        removeShipBadge();
        unloadShip();
        // The ship choice has opened already, with the old count.
        fireRefresh("propPlaneC");
    });
    onClickPosted(CLOSE_BUTTON, [this] { refund(); });
    onClickPosted(START_BUTTON, [this] { start(); });

    onEvent("showPlaneShip", [this] { showChoosePlaneShip(); });
    onEvent("changeNum", [this] { directUseProp(); });
    onEvent("changePower", [this] { recommendPower(); });
    onRefreshPosted("wingmanShow", [this] { refreshWingman(); });
}

void FormMapInUI::showCurMode() {
    if (hasControls(DIFFICULTY_BOXES))
        refreshChooseModeButton();
}

void FormMapInUI::refreshChooseModeButton() {
    if (!hasControls(DIFFICULTY_MARKS))
        return;
    hideAll(DIFFICULTY_MARKS);
    // The difficulty serves as index into the marks, so their order has to follow the difficulty
    // values.
    show(DIFFICULTY_MARKS.begin()[DIFFICULTY]);
}

void FormMapInUI::showStarAndCoin() {
    if (hasControls({REWARD_PANEL, WHEEL_BUTTON})) {
        show(REWARD_PANEL);
        hide(WHEEL_BUTTON);
    }
    setText(REWARD_LABEL, ECOManager::getInstance().getAwardCoin(level, DIFFICULTY));
}

void FormMapInUI::showModeHeading() {
    hideAll(LEVEL_TEXTS);
    hideAll(DIFFICULTY_BOXES);
    hideAll({LEVEL_LABEL, REWARD_PANEL, WHEEL_BUTTON, REMINDER_BUTTON});
    showAll(ENDLESS_TEXTS, mode == BattleMode::Endless);
    show(BOSS_HEADING, mode == BattleMode::Boss);
    show(PVP_HEADING, mode == BattleMode::Pvp);
    show(ACTIVITY_HEADING, mode == BattleMode::Activity);
}

void FormMapInUI::remindOfPlane() {
    if (!hasControls({REMINDER_PANEL, REMINDER_BUTTON}))
        return;
    const std::optional<int> plane = planeToRemindOf();
    show(REMINDER_PANEL, plane.has_value());
    enable(REMINDER_BUTTON, plane.has_value());
    if (plane) {
        remindedPlane = *plane;
        // Stored as soon as it is shown, so the plane is not brought up again even if the player
        // ignores it.
        GameData::getInstance().setPlaneRemind(*plane);
    }
}

void FormMapInUI::recommendPower() {
    if (mode != BattleMode::Normal || !hasControls({POWER_MET_LABEL, POWER_LACKING_LABEL}))
        return;
    const int recommended = RunDataManager::table<RDNormalData>().getAttack(level);
    const int own = GameData::getInstance().planeTotalPower();
    // Own power of 900 against 1000 recommended sets the flag and shows 1000 in the lacking label;
    // equal power counts as enough. Where this method returns early, the flag keeps its value,
    // false at first, and playNormalMode does not hold the player back.
    powerTooLow = own < recommended;
    show(POWER_MET_LABEL, !powerTooLow);
    show(POWER_LACKING_LABEL, powerTooLow);
    setText(powerTooLow ? POWER_LACKING_LABEL : POWER_MET_LABEL, recommended);
    setText(OWN_POWER_LABEL, own);
}

void FormMapInUI::initPropCheckBox() {
    refreshPropCount();
    for (int kind = 0; kind < PropKind::COUNT; ++kind) {
        const PropSlot& slot = PROP_SLOTS[kind];
        if (!hasControls({slot.box, slot.stock, slot.hint}))
            continue;
        // The callbacks outlive the loop, but slot refers to an entry of the constant table, and
        // kind is copied.
        control(slot.box)->setTouchEnterCallback([this, &slot](cc::UIBase*) { show(slot.hint); });
        control(slot.box)->setTouchCancelCallback([this, &slot, kind](cc::UIBase*) {
            hide(slot.hint);
            // A button that is let go falls back to its first picture.
            showPropChoice(kind);
        });
        onClickPosted(slot.box, [this, kind] { toggleProp(kind); });
    }
}

void FormMapInUI::toggleProp(int kind) {
    hide(PROP_SLOTS[kind].hint);
    // Once settled, the props belong to the battle or are back in stock.
    if (settled)
        return;
    // Only loading needs stock; a second tap on a selected box just returns the prop.
    if (!selected[kind]) {
        // Noted before the shop opens, because directUseProp loads this kind when the purchase is
        // reported.
        lastTouchedProp = kind;
        if (GameData::getInstance().getPropCount(kind) < 1)
            return openPropShop(kind, control<cc::UIAniBox>(PROP_SLOTS[kind].icon));
    }
    loadProp(kind, !selected[kind]);
    refreshPropCount();
}

void FormMapInUI::loadProp(int kind, bool load) {
    selected[kind] = load;
    showPropChoice(kind);
    setPropLoaded(kind, load);
}

void FormMapInUI::showPropChoice(int kind) {
    setLook(PROP_SLOTS[kind].box, selected[kind] ? 1 : 0);
}

// The prop shop reports a purchase before it delivers, so the stock is -1 for a frame.
void FormMapInUI::directUseProp() {
    loadProp(lastTouchedProp, true);
}

void FormMapInUI::refreshPropCount() {
    for (int kind = 0; kind < PropKind::COUNT; ++kind)
        setText(PROP_SLOTS[kind].stock, GameData::getInstance().getPropCount(kind));
}

void FormMapInUI::showChoosePlaneShip() {
    // Without this, badges would pile up on the slot with each change of ship.
    removeShipBadge();
    const std::string frame = cc::Tools::string_format("img/zuan3_%d.png", GameData::getInstance().shipPlaneId);
    // A null sprite leaves the slot without a badge.
    if (tessel::Sprite* badge = addSprite(SHIP_SLOT, frame))
        badge->setTag(SHIP_BADGE_TAG);
}

void FormMapInUI::removeShipBadge() {
    if (auto* slot = control(SHIP_SLOT); slot && slot->getChildByTag(SHIP_BADGE_TAG))
        slot->removeChildByTag(SHIP_BADGE_TAG);
}

void FormMapInUI::showWingman() {
    for (size_t side = 0; side < wingmanPictures.size(); ++side) {
        const WingmanSlot& slot = WINGMAN_SLOTS[side];
        if (!hasControls({slot.button, slot.lock}))
            continue;
        // A locked side keeps its null picture, which refreshWingman skips.
        if (GameData::getInstance().topLevel < slot.opensAtLevel) {
            show(slot.lock);
            continue;
        }
        show(slot.button);
        wingmanPictures[side] = addPicture(slot.button, "liaoji123", WingmanManager::getInstance().*slot.wingman);
        onClickPosted(slot.button, [left = side == 0] {
            // Set before the pop-up opens, so that the side to change is already known there.
            WingmanManager::getInstance().editLeftSide = left;
            openPopUp("upgrade1");
        });
    }
}

void FormMapInUI::refreshWingman() {
    for (size_t side = 0; side < wingmanPictures.size(); ++side) {
        if (cc::AniPlayer* picture = wingmanPictures[side])
            picture->getPlayer()->setActionID(WingmanManager::getInstance().*WINGMAN_SLOTS[side].wingman, false, 0);
    }
}

void FormMapInUI::refund() {
    // Back key, close button and a trial flight can each lead here; the exchange stops a second
    // call from returning props or the race fee again.
    if (std::exchange(settled, true))
        return;
    for (int kind = 0; kind < PropKind::COUNT; ++kind) {
        // Unselected kinds are not loaded, so there is nothing to return for them.
        if (selected[kind])
            loadProp(kind, false);
    }
    unloadShip();
    if (mode == BattleMode::Pvp)
        grant(Goods::coins(RACE_FEE));
}

void FormMapInUI::start() {
    // A second tap, or one after a refund, must not start a battle.
    if (settled)
        return;
    const auto goOnTo = [this](const char* form, const char* event) {
        DcUtil::onEvent(event);
        handOverTo(form);
    };
    switch (mode) {
    case BattleMode::Normal: return playNormalMode();
    case BattleMode::Boss: return goOnTo("_enter", "paly_boss");
    case BattleMode::Endless: return goOnTo("_enter", "play_endless");
    case BattleMode::Pvp:
        goOnTo("pvp_match", "play_pvp");
        PVEDataManager::getInstance().hitCount = 0;
        PVEDataManager::getInstance().raceRunning = true;
        return;
    case BattleMode::Activity: GameData::getInstance().battleBellCount = 0; return goOnTo("_enter", "play_activity");
    }
}

void FormMapInUI::playNormalMode() {
    // Returns with settled still false, so the loaded props stay in place and can still be
    // refunded.
    if (powerTooLow && hasPlaneToRecommend()) {
        openPopUp("recommend");
        return;
    }
    // Reports one prop at most, the first selected: with kinds 1 and 3 loaded, the index is 1.
    if (const auto first = std::ranges::find(selected, true); first != selected.end()) {
        DcUtil::onEvent(numbered("buy_prop_", static_cast<int>(first - selected.begin())),
                        cc::Tools::string_format("level_%d_%d", DIFFICULTY + 1, level));
    }
    if (level >= 1)
        DcUtil::startLevel(level);
    handOverTo("_enter");
}

void FormMapInUI::handOverTo(const char* form) {
    // Set before close, so that a refund on the way out finds nothing to return.
    settled = true;
    close();
    openPopUp(form);
}

} // namespace qor
