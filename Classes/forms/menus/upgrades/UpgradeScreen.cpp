/*
 * Drives the cell list, the showcase, the wingman slots and the power effects for both upgrade
 * screens. A tick is posted to onCellChanged, which moves the current cell, unticks the other
 * boxes and calls showSelection; the arrow buttons go through step, which calls it directly. A
 * derived constructor has to call initListView itself, because filling the list asks hasRedPoint,
 * which the derived class supplies. In a level-up, showUpdateSpine must run before
 * showCurUpatePower, as it resets the label that the latter writes.
 */
#include "forms/menus/upgrades/UpgradeScreen.h"

#include "app/RuntimeConfigManager.h"
#include "app/online/DcUtil.h"
#include "battle/flow/DungeonManager.h"
#include "battle/player/Player.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/WingmanManager.h"
#include "data/tables/RDAirIDData.h"
#include "data/tables/RunDataManager.h"
#include "forms/common/Showcase.h"
#include "qorCore/component/animation/AniPlayer.h"
#include "qorCore/component/animation/Spine.h"
#include "qorCore/component/ui/UICheckBox.h"
#include "qorCore/component/ui/UILabelFNT.h"
#include "qorCore/component/ui/UIListView.h"
#include "tessel/actions/Actions.h"

namespace qor {

namespace {

constexpr const char* LIST = "or2";
constexpr const char* CELL_ICON = "or1";
constexpr const char* CELL_RED_POINT = "or2";
constexpr const char* CELL_CHECK_BOX = "or4";
constexpr const char* CELL_IN_USE_MARK = "or5";
constexpr const char* PREVIOUS_BUTTON = "bt2";
constexpr const char* NEXT_BUTTON = "bt3";
constexpr const char* SHOWCASE = "or3";
constexpr const char* PLANE_NAME = "tb9";
constexpr const char* LOCK_HOLDER = "or61";
constexpr const char* LEVEL_UP_HOLDER = "or55";
constexpr const char* GAIN_LABEL = "tb21";

const tessel::Vec2 CENTRE{0.5f, 0.5f};
constexpr float SCROLL_SECONDS = 1;

constexpr float BOB_HEIGHT = 3;
constexpr float BOB_SECONDS = 0.5f;
constexpr float GAIN_HEIGHT = 180;
constexpr float GAIN_RISE_SECONDS = 1;
constexpr float GAIN_FADE_SECONDS = 1.5f;
constexpr int LEVEL_UP_Z = 5;
constexpr int POWER_EFFECT_Z = 100;

/// Takes the earlier node off the screen. The new one may be null.
void replace(tessel::Ref<tessel::Node>& kept, tessel::Node* node, int zOrder = 0) {
    // The old node goes first: once the reference is overwritten, nothing here could take it off
    // the screen any more.
    if (kept)
        kept->removeFromParent();
    kept = node;
    if (node)
        node->setLocalZOrder(zOrder);
}

// Side 0 is left and side 1 is right, as in the layout's slots.
int wingmanOn(size_t side) {
    const auto& wingmen = WingmanManager::getInstance();
    return side == 0 ? wingmen.leftWingmanID : wingmen.rightWingmanID;
}

} // namespace

UpgradeScreen::UpgradeScreen(Parameters&& parameters, const Layout& layout)
    : FormBase(std::move(parameters)), layout(layout) {
    // Kept because the level-up effect moves the label, and each run has to start from the same
    // place.
    if (const auto* label = control(GAIN_LABEL))
        gainLabelPosition = label->getPosition();
    showCurrencies("tb16", "tb14", "tb15");
    showTotalPower();
    onClick(TRIAL_BUTTON, [this] { startTrialFlight(); });
}

UpgradeScreen::~UpgradeScreen() = default;

void UpgradeScreen::initListView(int cellCount, const std::function<std::string(int)>& iconFrameOf) {
    auto* list = control<cc::UIListView>(LIST);
    for (int index = 0; index < cellCount; ++index) {
        cc::UIBase* element = list ? buildElement("fly", "or3") : nullptr;
        // Added even when there is no element, so that a position in the cells stays equal to the
        // index that hasRedPoint and the current cell use.
        const Controls& cell = cells.emplace_back(element);
        if (!element)
            continue;
        cell.addSprite(CELL_ICON, iconFrameOf(index));
        // Lets a touch on the box reach the list as well, so that a drag can start on a cell.
        if (auto* box = cell.control(CELL_CHECK_BOX))
            box->setSwallowTouches(false);
        cell.onChecked(CELL_CHECK_BOX, [this, index](bool) { post([this, index] { onCellChanged(index); }); });
        list->pushBackCustomItem(element);
    }
    jumpToCurrent();
    showRedPoints();
    onRefresh(RED_POINT_REFRESH, [this] { showRedPoints(); });
    onClickPosted(PREVIOUS_BUTTON, [this] { step(-1); });
    onClickPosted(NEXT_BUTTON, [this] { step(1); });
}

// Reads the tick as it is now, not as it was reported: two reports from one frame would chase each other for ever.
void UpgradeScreen::onCellChanged(int index) {
    auto* box = cells[index].control<cc::UICheckBox>(CELL_CHECK_BOX);
    // Going from cell 0 to cell 2, box 2 reports and becomes current. Unticking box 0 brings a
    // report too, which finds that box unticked and not current, and does nothing.
    if (box->isChecked()) {
        current = index;
        changeCheckBoxStatus();
        showSelection();
    } else if (index == current) {
        // A tap on the current cell would leave none ticked, so the tick is put back, without a
        // callback that would start another round.
        box->setCheckedWithoutChangeCallFunc(true);
    }
}

void UpgradeScreen::changeCheckBoxStatus() {
    for (int index = 0; index < std::ssize(cells); ++index) {
        if (auto* box = cells[index].control<cc::UICheckBox>(CELL_CHECK_BOX))
            box->setChecked(index == current);
    }
}

void UpgradeScreen::step(int direction) {
    const int count = static_cast<int>(cells.size());
    const int wanted = current + direction;
    // With 9 cells, a step on from 8 wants 9 and gets 0, and a step back from 0 wants -1 and gets
    // 8. Adding the count keeps the remainder from turning negative.
    current = (wanted + count) % count;
    changeCheckBoxStatus();
    // A wrap from one end to the other jumps, as a scroll would run past all the cells.
    if (current == wanted)
        scrollToCurrent();
    else
        jumpToCurrent();
    showSelection();
}

void UpgradeScreen::jumpToCurrent() {
    if (auto* list = control<cc::UIListView>(LIST))
        list->jumpToItem(current, CENTRE, CENTRE);
}

void UpgradeScreen::scrollToCurrent() {
    if (auto* list = control<cc::UIListView>(LIST))
        list->scrollToItem(current, SCROLL_SECONDS, CENTRE, CENTRE);
}

void UpgradeScreen::showRedPoints() {
    for (int index = 0; index < std::ssize(cells); ++index)
        cells[index].show(CELL_RED_POINT, hasRedPoint(index));
}

// To be called while the current cell is the one in use. Browsing moves the tick and leaves this
// mark where it is.
void UpgradeScreen::markCurrentCell() {
    for (int index = 0; index < std::ssize(cells); ++index)
        cells[index].show(CELL_IN_USE_MARK, index == current);
}

void UpgradeScreen::initUIStatus() {
    for (size_t side = 0; side < layout.slots.size(); ++side) {
        const WingmanSlot& slot = layout.slots[side];
        const bool open = GameData::getInstance().topLevel >= WINGMAN_SLOT_LEVELS[side];
        show(slot.button, open);
        show(slot.lockCover, !open);
    }
    refreshWingman();
}

void UpgradeScreen::refreshWingman() {
    for (size_t side = 0; side < layout.slots.size(); ++side) {
        const int wingman = wingmanOn(side);
        // A negative number means that nothing is fitted, and a slot the player has not reached
        // gets no picture.
        if (wingman < 0 || GameData::getInstance().topLevel < WINGMAN_SLOT_LEVELS[side])
            continue;
        // A reference into the array, so a side's picture is kept once built, and later calls just
        // switch its action to the fitted wingman.
        cc::AniPlayer*& display = wingmanDisplays[side];
        if (!display)
            display = addPicture(layout.slots[side].display, "liaoji123", 0);
        if (display && display->getPlayer())
            display->getPlayer()->setActionID(wingman, false, 0);
    }
}

void UpgradeScreen::refreshPlaneShow() {
    using namespace tessel::actions;
    const int plane = shownPlane();
    setText(PLANE_NAME, RunDataManager::table<RDAirIDData>().getPlaneName(plane));
    show(TRIAL_BUTTON, plane != 0);
    replace(showcase, addShowcase(*this, SHOWCASE, plane));
    if (showcase)
        showcase->runAction(
            repeatForever(sequence({moveTo(BOB_SECONDS, {0, BOB_HEIGHT}), moveTo(BOB_SECONDS, {0, -BOB_HEIGHT})})));
}

void UpgradeScreen::clockSpine() {
    addSkeleton(LOCK_HOLDER, LOCK_SKELETON, "stand", true);
}

void UpgradeScreen::releaseUIMaskTouch(Work work) {
    onClick(CLOSE_BUTTON, [this, work = std::move(work)] {
        // Comes before the work, so that a second tap cannot start it again.
        setTouchEnable(false);
        onLeftScene([this] { setTouchEnable(true); });
        if (work)
            work();
    });
}

void UpgradeScreen::startTrialFlight() {
    auto& data = GameData::getInstance();
    // The battle's settings are written before the change of scene, which is posted and captures
    // nothing of this form.
    data.extraLives = 1;
    data.tryPlaneId = shownPlane();
    data.gameMode = BattleMode::Normal;
    data.starsPending = false;
    DungeonManager::getInstance().curLevel = DungeonManager::TRIAL_LEVEL;
    post([] {
        DcUtil::onEvent("try");
        endBattle();
        RuntimeConfigManager::enterToNextScene(GameState::GAME);
    });
}

void UpgradeScreen::showTotalPower() {
    setText(layout.totalPower, GameData::getInstance().planeTotalPower());
}

void UpgradeScreen::showTotalPowerSpine() {
    replace(powerEffect, playSkeleton(layout.powerEffect, "jinbihuode", "power_up"), POWER_EFFECT_Z);
}

void UpgradeScreen::showUpdateSpine() {
    using namespace tessel::actions;
    // Leaves before touches are blocked, since the end of the effect in this holder is what allows
    // them again.
    if (!control(LEVEL_UP_HOLDER))
        return;
    setTouchEnable(false);
    show(LEVEL_UP_HOLDER);
    if (auto* counter = control<cc::UILabelFNT>(GAIN_LABEL))
        counter->reset(0);
    if (auto* label = control(GAIN_LABEL)) {
        // An earlier run may have left the label raised and faded out. Its actions are stopped and
        // its place restored, and the fade-in of no length makes it visible at once.
        label->stopAllActions();
        label->setPosition(gainLabelPosition);
        // Rise and fade start together; the fade takes 1.5 seconds against 1, so it goes on for
        // half a second after the rise.
        label->runAction(
            sequence({fadeIn(0), spawn({moveTo(GAIN_RISE_SECONDS, {0, GAIN_HEIGHT}), fadeOut(GAIN_FADE_SECONDS)})}));
    }
    const auto finish = [this] {
        setText(GAIN_LABEL, 0);
        hide(LEVEL_UP_HOLDER);
        setTouchEnable(true);
    };
    replace(levelUpEffect, playSkeleton(LEVEL_UP_HOLDER, "shengji", "shengji2", finish), LEVEL_UP_Z);
}

void UpgradeScreen::showCurUpatePower(int gain) {
    setText(GAIN_LABEL, gain);
}

} // namespace qor
