// How the player's plane is steered by a finger, and how its wingmen follow it.
#include "battle/player/Player.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/Window.h"
#include "battle/player/Wingman.h"
#include "data/GameData.h"
#include "data/GameRules.h"
#include "data/WingmanManager.h"
#include "data/tables/RDWingmanIDData.h"
#include "data/tables/RunDataManager.h"

#include <array>
#include <cmath>

namespace qor {
namespace {

// Sideways drags smaller than this leave the plane level, so a slightly unsteady finger does not
// make it bank.
constexpr float BANK_THRESHOLD = 0.8f;

/// By side, as the slot levels.
constexpr std::array WINGMAN_SLOT_XS{-100.0f, 100.0f};
constexpr float WINGMAN_SCALE = 1.5f;
constexpr float FOLLOW_DELAY = 0.08f;
constexpr const char* FOLLOW_TIMER = "follow";

} // namespace

// Moves the plane by the finger's step, kept inside the window less the design margin, and picks
// the banking pose. A hidden plane ignores the drag.
void Player::onMouseDraged(const tessel::Vec2& delta) {
    if (!isVisible())
        return;
    const tessel::Size margin = GameManager::getInstance().getDesignOffset();
    const tessel::Vec2 highest = (windowSize() - margin).toVec2();
    setPosition(glm::clamp(getPosition() + delta, tessel::Vec2{margin.width, 0}, highest));
    if (transforming)
        return;

    int action = getActionId();
    if (std::abs(delta.x) >= BANK_THRESHOLD)
        action += delta.x < 0 ? BANK_LEFT : BANK_RIGHT;
    // Holds the pose still to be played, or -1 when the body already shows it, so the same
    // animation is not restarted on each drag event.
    pendingBankAction = action != bodyAction() ? action : -1;
}

void Player::onMouseDragEnded() {
    pendingBankAction = -1;
    if (!transforming && getActionId() != bodyAction())
        playAction(body(), getActionId(), false);
}

void Player::nudge(float up) {
    setPosition(getPosition() + tessel::Vec2{0, up});
}

void Player::setPosition(const tessel::Vec2& position) {
    if (isRunning() && !wingmen.empty() && getScale() != 0) {
        // The wingmen stay behind, and make the same move a moment later.
        if (wingmen.holdBack((position - getPosition()) / getScale()))
            schedule([this](float seconds) { startFollow(seconds); }, {.delay = FOLLOW_DELAY}, FOLLOW_TIMER);
    }
    BulletEmitterGroup::setPosition(position);
}

void Player::startFollow(float) {
    if (wingmen.catchUp())
        unschedule(FOLLOW_TIMER);
}

// Replays all the waiting moves at once; the last one also stops the follow timer.
void Player::regroupWingmen() {
    while (wingmen.isBehind())
        startFollow(0);
}

void Player::addOpenWingmen() {
    const WingmanManager& collection = WingmanManager::getInstance();
    const std::array ids{collection.leftWingmanID, collection.rightWingmanID};
    for (size_t side = 0; side < ids.size(); ++side) {
        // A side stays empty until the player's top level reaches its slot level, or while its id
        // is negative.
        if (GameData::getInstance().topLevel >= WINGMAN_SLOT_LEVELS[side] && ids[side] >= 0)
            addWingman(side, ids[side]);
    }
}

// Modes of one wingman are consecutive from its group id, with level 1 first: level 3 gives the
// group id plus 2.
int Player::getWingmanModeId(int id) {
    return RunDataManager::table<RDWingmanIDData>().getGroupID(id) +
           WingmanManager::getInstance().wingmanLevelLimit[id] - 1;
}

void Player::activeLWingmanEmitter(int id) {
    addWingman(WingmanFormation::LEFT, id);
}

void Player::activeRWingmanEmitter(int id) {
    addWingman(WingmanFormation::RIGHT, id);
}

void Player::addWingman(size_t side, int id) {
    // Waiting moves belong to the wingmen that were held back. Applied to a newcomer, they would
    // carry it off its slot.
    regroupWingmen();
    Wingman* wingman = Wingman::create(getWingmanModeId(id), grade);
    wingmen.place(side, wingman);
    wingman->setScale(WINGMAN_SCALE);
    wingman->setPosition(WINGMAN_SLOT_XS[side], 0);
    wingman->setBulletEnv(getBulletEnvNode(), getBulletEnvZ());
    addChild(wingman, Z_BEHIND);
}

} // namespace qor
