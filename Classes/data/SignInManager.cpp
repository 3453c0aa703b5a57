/*
 * Holds no state of its own: the signed-day count and today's flag live in GameData. A full cycle
 * is reset at the next roll-over, so day 28 stays readable until then.
 */
#include "data/SignInManager.h"

#include "data/GameData.h"
#include "data/Milestones.h"

void SignInManager::initToday() {
    if (getSignedDays() >= CYCLE_DAYS) {
        GameData::getInstance().resetSignIn28Days();
    }
    GameData::getInstance().resetSignInEveryDay();
}

void SignInManager::signInToday() {
    GameData::getInstance().setSignInIndex();
    GameData::getInstance().setHasSignInToday();
    reportMilestone(Milestone::SignInDays, getSignedDays());
}

int SignInManager::getSignedDays() const {
    return GameData::getInstance().signInIndex;
}

bool SignInManager::isSignedToday() const {
    return GameData::getInstance().hasSignInToday;
}
