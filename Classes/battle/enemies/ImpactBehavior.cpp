/*
 * Turns an impact table row into jump and return actions on a monster. doLogic is the entry and
 * lets a ram start only once, while moveToPlayer builds the actions for the chosen mode. In
 * repeated mode the scheduler calls moveToPlayer again.
 */
#include "battle/enemies/ImpactBehavior.h"

#include "battle/flow/GameLayer.h"
#include "battle/player/Player.h"
#include "data/tables/RDImpactData.h"
#include "data/tables/RunDataManager.h"
#include "tessel/actions/Actions.h"
#include "tessel/loop/Director.h"

namespace qor {
namespace {

constexpr const char* REPEAT_KEY = "ImpactBehavior";

} // namespace

ImpactBehavior::ImpactBehavior(tessel::Node& monster, int row, int mode)
    : monster(monster), impact(RunDataManager::table<RDImpactData>().getImapctByIndex(row)), mode(mode) {}

ImpactBehavior::~ImpactBehavior() {
    // The scheduled callback holds this object's pointer, so it must not outlive it.
    tessel::Director::instance().getScheduler()->unschedule(this, REPEAT_KEY);
}

void ImpactBehavior::doLogic() {
    if (started || !impact)
        return;
    started = true;
    // The first ram starts at once; the interval only spaces the later ones.
    moveToPlayer();
    if (mode == REPEATED) {
        tessel::Director::instance().getScheduler()->schedule(this, REPEAT_KEY, [this](float) { moveToPlayer(); },
                                                              {.interval = impact->repeatSeconds});
    }
}

void ImpactBehavior::moveToPlayer() {
    const Player* hero = GameLayer::getCurrentHero();
    // Actions given to a monster that has left the scene would never end, and would keep it alive.
    if (!hero || !impact || !monster.isRunning())
        return;
    using namespace tessel::actions;
    // Both ends are fixed when the ram is built: the plane's place as the target and the monster's
    // place for the way back.
    const auto ram = [&] {
        return sequence(
            {ease(jumpTo(impact->jumpSeconds, hero->getPosition(), impact->jumpHeight, 1), tessel::Easing::SineIn),
             moveTo(impact->returnSeconds, monster.getPosition())});
    };
    if (mode == SINGLE) {
        // Clearing the flag at the end is what lets a single ram be started again.
        monster.runAction(sequence({ram(), call([this] { started = false; })}));
    } else if (mode == REPEATED) {
        monster.runAction(ram());
    } else if (mode == SERIES) {
        std::vector<tessel::FiniteTimeAction*> series;
        // Pauses of 1 and 2 give ram, delay 1, ram, delay 2. The rams are built together, so all
        // of them aim at where the plane was at the start.
        for (int pause : impact->pauses) {
            series.push_back(ram());
            series.push_back(delay(static_cast<float>(pause)));
        }
        monster.runAction(sequence(series));
    }
}

} // namespace qor
