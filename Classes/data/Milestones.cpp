/*
 * Looks up a milestone and its count in a fixed table and posts the event found there; a pair
 * without a row sends nothing.
 */
#include "data/Milestones.h"

#include "app/host/HostCalls.h"

namespace {

struct MilestoneEvent {
    Milestone milestone;
    int count;
    const char* name;
};

using enum Milestone;

// A top level is one above the last level passed, so count 11 reports "Passlevel10".
constexpr MilestoneEvent EVENTS[]{
    {FullLevelPlanes, 1, "Fulllevel1Aircraft"},
    {FullLevelPlanes, 2, "Fulllevel2Aircraft"},
    {FullLevelPlanes, 3, "Fulllevel3Aircraft"},
    {FullLevelPlanes, 6, "Fulllevel6Aircraft"},
    {FullLevelPlanes, 9, "Fulllevel9Aircraft"},
    {PlanesOwned, 4, "Obtain4Aircraft"},
    {PlanesOwned, 5, "Obtain5Aircraft"},
    {PlanesOwned, 6, "Obtain6Aircraft"},
    {PlanesOwned, 9, "Obtain9Aircraft"},
    {TopLevel, 11, "Passlevel10"},
    {TopLevel, 31, "Passlevel30"},
    {TopLevel, 51, "Passlevel50"},
    {TopLevel, 81, "Passlevel80"},
    {TopLevel, 101, "Passlevel100"},
    {SignInDays, 2, "Sign2day"},
    {SignInDays, 3, "Sign3day"},
    {SignInDays, 5, "Sign5day"},
    {SignInDays, 7, "Sign7day"},
    {SignInDays, 10, "Sign10day"},
    {SignInDays, 15, "Sign15day"},
    {WingmenOwned, 3, "Obtain3Wingman"},
    {WingmenOwned, 6, "Obtain6Wingman"},
    {WingmenOwned, 9, "Obtain9Wingman"},
};

} // namespace

void reportMilestone(Milestone milestone, int count) {
    for (const MilestoneEvent& event : EVENTS) {
        // Only an equal count matches: 7 planes owned sends nothing, though 6 has an event. No
        // memory is kept of what was sent, so repeating a call posts again.
        if (event.milestone == milestone && event.count == count) {
            postTrackEvent(event.name);
        }
    }
}
