// The main menu's three tabs, and the endless panel.
#include "battle/flow/GameManager.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/util/Arithmetic.h"
#include "forms/menus/start/FormMainMenuUI.h"
#include "qorCore/component/ui/UICheckBox.h"

namespace qor {

namespace {

constexpr const char* PANEL_HOLDER = "or3";
constexpr const char* MAP_BUTTONS = "or31";
constexpr const char* ENDLESS_START_BUTTON = "bt1";
constexpr int WAVES_PER_TARGET = 12;

struct Tab {
    BattleMode mode;
    const char* box;
    const char* newMark;
};

constexpr Tab NORMAL_TAB{BattleMode::Normal, "bt1", ""};
constexpr Tab ENDLESS_TAB{BattleMode::Endless, "bt2", "or22"};
constexpr Tab BOSS_TAB{BattleMode::Boss, "bt3", "or23"};

// Modes without a tab of their own, such as Pvp and Activity, fall back to the normal tab.
const Tab& tabOf(BattleMode mode) {
    return mode == BattleMode::Endless ? ENDLESS_TAB : mode == BattleMode::Boss ? BOSS_TAB : NORMAL_TAB;
}

} // namespace

cc::UIBase* FormMainMenuUI::addPanel(const char* layout, int zOrder) {
    return addTo(PANEL_HOLDER, buildElement(layout, "or1"), zOrder);
}

void FormMainMenuUI::initNormalModeUI() {
    normalPanel = addPanel("campaign", 1);
}

void FormMainMenuUI::initEndlessModeUI() {
    endlessPanel.root = addPanel("endless", 2);
    const Controls panel(endlessPanel.root);
    panel.onClickPosted(ENDLESS_START_BUTTON, [] { openPopUp("gamein"); });

    // The target catches up with the best wave by one step for each menu.
    // In 64 bits, since a wave index is any stored int.
    auto& data = GameData::getInstance();
    // With index 3 the target is wave 36, so a best wave of 40 calls for the step. The index is
    // read again below, after the setter has run.
    if (std::int64_t{WAVES_PER_TARGET} * data.endlessWaveIndex < data.highWave)
        data.setEndlessWaveIndex(-1);
    const std::int64_t index = data.endlessWaveIndex;
    const std::int64_t target = WAVES_PER_TARGET * index;
    panel.setText("tb12", data.highWave);
    panel.setText("tb9", saturate(target));
    // Measures the progress within the last twelve waves before the target: best wave 30 with
    // target 36 gives (30 - 36 + 12) * 100 / 12 = 50.
    panel.setPercent("or5", static_cast<float>((data.highWave - target + WAVES_PER_TARGET) * 100 / WAVES_PER_TARGET));

    // The target's prize: normal and epic boxes take turns.
    panel.show("or2", index % 2 != 0);
    panel.show("or12", index % 2 == 0);
    // Half the index, rounded up, so both boxes of a pair show the same number: 3 and 4 give 2, 5
    // gives 3.
    panel.setText("tb10", saturate((index + index % 2) / 2));
}

// Keeps the positions that the layout gave, from which showPanel works out every later one. It has
// to run after the panels are built and before the first showMode, or the shifted positions would
// be taken for the originals.
void FormMainMenuUI::initGameModeUIPos() {
    for (auto [panel, floor] : {std::pair{&endlessPanel, "or6"}, {&bossPanel, "or8"}}) {
        if (!panel->root)
            continue;
        panel->position = panel->root->getPosition();
        panel->floor = panel->root->getChildByName(floor);
        if (panel->floor)
            panel->floorPosition = panel->floor->getPosition();
    }
}

void FormMainMenuUI::initModeStatus() {
    if (auto* holder = control(PANEL_HOLDER))
        holder->setAnchorType(UIAnchorType::BottomLeft);

    // Copied before showMode, which overwrites the stored mode with the tab's. The check below for
    // Pvp or Activity still needs the old value.
    const BattleMode stored = GameData::getInstance().gameMode;
    // The box is checked before the handlers are attached further down, so this does not switch
    // the mode a second time.
    if (auto* box = control<cc::UICheckBox>(tabOf(stored).box))
        box->setChecked(true);
    showMode(tabOf(stored).mode);
    if (stored == BattleMode::Pvp)
        openPopUp("pvp_zhu");
    else if (stored == BattleMode::Activity)
        openPopUp("sdj");

    for (const Tab& tab : {NORMAL_TAB, ENDLESS_TAB, BOSS_TAB}) {
        onChecked(tab.box, [this, tab](bool) {
            post([this, tab] {
                // By the time the posted work runs the box may have changed, so its state is read
                // here. The mark goes away even if the box is no longer checked.
                if (control<cc::UICheckBox>(tab.box)->isChecked())
                    showMode(tab.mode);
                hide(tab.newMark);
            });
        });
    }
}

void FormMainMenuUI::showTipsPoint() {
    show(ENDLESS_TAB.newMark, topLevel == FIRST_BOSS_LEVEL);
    show(BOSS_TAB.newMark, isBossLevel(topLevel));
}

// The map's buttons and the general ones are on in normal mode only; each special panel brings its
// own.
void FormMainMenuUI::showMode(BattleMode mode) {
    if (mode == BattleMode::Endless)
        showEndlessUI();
    else if (mode == BattleMode::Boss)
        showBossUI();
    else
        showNormalUI();
    show(MAP_BUTTONS, mode == BattleMode::Normal);
    setAllButtonUI(mode == BattleMode::Normal);
}

void FormMainMenuUI::showNormalUI() {
    showPanel(BattleMode::Normal, normalPanel);
}

void FormMainMenuUI::showEndlessUI() {
    showPanel(BattleMode::Endless, endlessPanel.root);
}

void FormMainMenuUI::showBossUI() {
    showPanel(BattleMode::Boss, bossPanel.root);
}

// Makes one panel the visible one and stores its mode. A null panel leaves all of them hidden, but
// the mode is stored all the same.
void FormMainMenuUI::showPanel(BattleMode mode, cc::UIBase* panel) {
    GameData::getInstance().gameMode = mode;
    const tessel::Vec2 drop{0, GameManager::getInstance().getDesignOffset().height};
    // Each position is computed from the saved one, so repeated calls do not add up. An offset of
    // 40 takes 40 from the panel's y and 80 from the floor's y within it.
    for (const ModePanel& placed : {endlessPanel, bossPanel}) {
        if (placed.root)
            placed.root->placeAt(placed.position - drop);
        if (placed.floor)
            placed.floor->placeAt(placed.floorPosition - 2.0f * drop);
    }
    for (cc::UIBase* each : {normalPanel, endlessPanel.root, bossPanel.root}) {
        if (each)
            each->setVisible(each == panel);
    }
    if (panel)
        panel->runEnterAction();
    // Both are set at each switch, so the buttons of a panel that was just hidden go off.
    setEndlessButtonUI(mode == BattleMode::Endless);
    setBossButtonUI(mode == BattleMode::Boss);
}

void FormMainMenuUI::setEndlessButtonUI(bool on) {
    for (const char* button : {ENDLESS_START_BUTTON, "or14"})
        Controls(endlessPanel.root).enable(button, on);
}

void FormMainMenuUI::setBossButtonUI(bool on) {
    const Controls panel(bossPanel.root);
    for (const char* button : {"bt1", "bt2", "bt3", "bt4", "bt6", "bt8", "or19"})
        panel.enable(button, on);
    // The panel's buttons go by number, and these two have no part of their own, so a layout may leave them out.
    for (const char* spare : {"bt5", "bt7"}) {
        if (auto* button = panel.optionalControl(spare))
            button->setEnableUserTouch(on);
    }
}

} // namespace qor
