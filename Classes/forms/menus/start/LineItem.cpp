/*
 * Plays one of three consecutive actions for a stretch of path, chosen by comparing its index with
 * the highest level reached. init must succeed before fillLineInfo or getStage runs, since both
 * use the player it creates.
 */
#include "forms/menus/start/LineItem.h"

#include "data/GameData.h"
#include "qorCore/component/animation/AniPlayer.h"

#include <algorithm>

namespace qor {

namespace {

constexpr int AHEAD = 0;
constexpr int INTO_CURRENT = 1;
constexpr int PASSED = 2;

} // namespace

bool LineItem::init() {
    player = cc::AniPlayer::create(file, firstAction, 0, true, cc::AniPlayState::Once);
    if (!player)
        return false;
    addChild(player);
    fillLineInfo();
    return true;
}

void LineItem::setLineIndex(int newIndex) {
    index = newIndex;
    fillLineInfo();
}

void LineItem::fillLineInfo() {
    if (index > LEVEL_COUNT)
        return;
    const int topLevel = GameData::getInstance().topLevel;
    int stage = index < std::min(topLevel, LEVEL_COUNT) ? PASSED : AHEAD;
    if (topLevel == index + 1 && topLevel <= LEVEL_COUNT) {
        stage = INTO_CURRENT;
        player->getPlayer()->setPlayState(cc::AniPlayState::Loop, true);
    }
    player->getPlayer()->setActionID(firstAction + stage, true, 0);
}

int LineItem::getStage() const {
    return player->getPlayer()->getActionID() - firstAction;
}

} // namespace qor
