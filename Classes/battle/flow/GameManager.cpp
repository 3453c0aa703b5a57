/*
 * Runs the battle on a scheduler and action manager of its own, with the scheduler ticked as a
 * single update of the engine's. Nodes handed to it take both, so removing that one update stops
 * their updates and actions together. The calls that use the pair do nothing until init has
 * created it. Leaving a battle empties the pair but does not replace it.
 */
#include "battle/flow/GameManager.h"
#include "data/GameRules.h"

#include "tessel/actions/ActionManager.h"
#include "tessel/loop/Director.h"
#include "tessel/scene/Node.h"

namespace qor {

/// After the engine's actions, before every ordinary update.
constexpr int BATTLE_PRIORITY = -100;

GameManager::GameManager() = default;

GameManager::~GameManager() {
    if (gameActionManager)
        gameActionManager->removeAllActions();
    // The engine's scheduler must let go of the battle's scheduler before this object releases it.
    pauseAllGameAction();
}

void GameManager::init() {
    // On a repeated init this takes the old scheduler off the engine while gameScheduler still
    // points to it. On the first call engineScheduler is null and nothing happens.
    pauseAllGameAction();
    auto& director = tessel::Director::instance();
    engineScheduler = director.getScheduler();
    engineActionManager = director.getActionManager();
    gameActionManager = tessel::ActionManager::create();
    gameScheduler = tessel::Scheduler::create();
    scheduleActionManager();
    resumeAllGameAction();
    // The surplus is split evenly between both sides: a visible area 60 units wider than the
    // design gives an offset of 30.
    designOffset = (director.getVisibleSize() - tessel::Size{DESIGN_WIDTH, DESIGN_HEIGHT}) / 2;
}

void GameManager::scheduleActionManager() {
    gameScheduler->scheduleUpdate(gameActionManager.get(), tessel::Scheduler::PRIORITY_SYSTEM);
}

void GameManager::pauseAllGameAction() {
    if (engineScheduler)
        engineScheduler->unscheduleUpdate(gameScheduler.get());
}

void GameManager::resumeAllGameAction() {
    if (engineScheduler)
        engineScheduler->scheduleUpdate(gameScheduler.get(), BATTLE_PRIORITY);
}

void GameManager::clearWhenQuitGameScene() {
    if (!gameScheduler)
        return;
    gameActionManager->removeAllActions();
    gameScheduler->unscheduleAll();
    // unscheduleAll has also removed the action manager's own update; without this line the next
    // battle's actions would never advance.
    scheduleActionManager();
}

void GameManager::registerNodeUseCustomSchedulerAndActionManager(tessel::Node* node) {
    if (!gameScheduler)
        return;
    node->setScheduler(gameScheduler);
    node->setActionManager(gameActionManager);
}

void GameManager::runActionByGameActionManager(tessel::Node* node, tessel::Action* action) {
    if (gameActionManager)
        gameActionManager->addAction(action, node, false);
}

void GameManager::runActionByTesselActionManager(tessel::Node* node, tessel::Action* action) {
    if (engineActionManager)
        engineActionManager->addAction(action, node, false);
}

void GameManager::unscheduleUpdateByGameScheduler(tessel::Scheduler::Target target) {
    if (gameScheduler)
        gameScheduler->unscheduleUpdate(target);
}

tessel::Scheduler* GameManager::getGameScheduler() const {
    return gameScheduler;
}

tessel::ActionManager* GameManager::getGameActionManager() const {
    return gameActionManager;
}

void attachToBattle(tessel::Node* node) {
    GameManager::getInstance().registerNodeUseCustomSchedulerAndActionManager(node);
}

} // namespace qor
