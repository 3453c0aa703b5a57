#pragma once

namespace tessel {
class Scene;
}

// The notice that the player's progress cannot be saved. The save keeps in memory what it could not write and writes
// it with the next commit that can, so nothing is lost unless the game ends first; the player hears of it once a run,
// on the menus, when no tutorial, leaving pop-up or change of scene would be cut short. A tutorial that begins over the
// notice takes its place, and the notice is told once the tutorial is over.
namespace qor::saveFailureNotice {

/// The notice's layout.
constexpr const char* FORM = "save_failed";

/// While the scene is on the stage, shows the notice once the save fails.
void watchFrom(tessel::Scene& scene);

} // namespace qor::saveFailureNotice
