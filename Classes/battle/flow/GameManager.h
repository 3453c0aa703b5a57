#pragma once

#include "qorCore/component/base/SingletonT.h"
#include "tessel/base/Geometry.h"
#include "tessel/base/Ref.h"
#include "tessel/loop/Scheduler.h"

namespace tessel {
class Action;
class ActionManager;
class Node;
} // namespace tessel

namespace qor {

/// The battle's own clock. Everything that moves in a battle runs on this scheduler and action manager, so taking the
/// scheduler off the engine's freezes the whole battle while forms go on.
class GameManager : public cc::SingletonT<GameManager> {
public:
    GameManager();
    ~GameManager();

    void init();

    void pauseAllGameAction();
    void resumeAllGameAction();
    /// Drops every action and update of the battle; the pair stays ready for the next one.
    void clearWhenQuitGameScene();

    void registerNodeUseCustomSchedulerAndActionManager(tessel::Node* node);
    void runActionByGameActionManager(tessel::Node* node, tessel::Action* action);
    void runActionByTesselActionManager(tessel::Node* node, tessel::Action* action);
    void unscheduleUpdateByGameScheduler(tessel::Scheduler::Target target);

    /// Null before `init`.
    tessel::Scheduler* getGameScheduler() const;
    tessel::ActionManager* getGameActionManager() const;

    /// Half of what the visible area has over the design area.
    const tessel::Size& getDesignOffset() const { return designOffset; }

private:
    void scheduleActionManager();

    tessel::Size designOffset;
    tessel::Ref<tessel::Scheduler> gameScheduler;
    tessel::Ref<tessel::Scheduler> engineScheduler;
    tessel::Ref<tessel::ActionManager> gameActionManager;
    tessel::Ref<tessel::ActionManager> engineActionManager;
};

/// Makes the node freeze with the battle. Call it before the node is given an update, a timer or an action.
void attachToBattle(tessel::Node* node);

} // namespace qor
