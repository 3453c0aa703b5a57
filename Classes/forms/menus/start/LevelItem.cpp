/*
 * Draws one level of the map from its number and the highest level reached, and opens that level's
 * entry when tapped. The item is reused: init builds the picture once, and setLevelId redraws it
 * for another number, so a redraw must undo what the former level showed.
 */
#include "forms/menus/start/LevelItem.h"

#include "battle/flow/DungeonManager.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "forms/menus/start/FormMainMenuUI.h"

namespace qor {

namespace {

constexpr const char* TAP_AREA = "bt1";

struct Marks {
    const char* passed;
    const char* current;
    const char* locked;
};

constexpr Marks NORMAL_MARKS{.passed = "or1", .current = "or5", .locked = "or3"};
constexpr Marks BOSS_MARKS{.passed = "or2", .current = "or6", .locked = "or4"};

} // namespace

bool LevelItem::init() {
    picture = buildElement("item_2", "or10");
    if (picture) {
        picture->setPosition({0, 0});
        addChild(picture);
    }
    fillBlockInfo();
    return true;
}

void LevelItem::setLevelId(int newLevel, int) {
    level = newLevel;
    showNumber();
    fillBlockInfo();
}

void LevelItem::showNumber() {
    for (const char* label : {"tb1", "tb2", "tb3", "tb4", "tb5", "tb6"})
        Controls(picture).setText(label, level);
}

void LevelItem::fillBlockInfo() {
    if (level > LEVEL_COUNT)
        return;
    const int topLevel = GameData::getInstance().topLevel;
    const Controls controls(picture);
    controls.show(TAP_AREA, level <= topLevel);
    controls.onClick(TAP_AREA, [this] {
        // The number is copied at the tap, because the item may be given another level before the
        // posted work runs.
        menu->post([tapped = level] {
            DungeonManager::getInstance().curLevel = tapped;
            openPopUp("gamein");
        });
    });

    // Both sets are cleared, as the item may have changed between a boss level and a normal one.
    for (const Marks& marks : {NORMAL_MARKS, BOSS_MARKS})
        controls.hideAll({marks.passed, marks.current, marks.locked});
    const Marks& marks = isBossLevel(level) ? BOSS_MARKS : NORMAL_MARKS;
    // With a top level of 7, level 6 is passed, 7 is current and 8 is locked.
    controls.show(level < topLevel ? marks.passed : level == topLevel ? marks.current : marks.locked);
    showNumber();

    // Every passed level has all three stars, so the marks for one and two never show.
    controls.hideAll({"or7", "or8"});
    controls.show("or9", level < topLevel);
}

} // namespace qor
