#pragma once

/// The steps of a player's career that the host's analytics hear about.
enum class Milestone { FullLevelPlanes, PlanesOwned, TopLevel, SignInDays, WingmenOwned };

/// Sends the milestone's event on a later frame, if this count has one.
void reportMilestone(Milestone milestone, int count);
