#pragma once

namespace tessel {
class Scene;
}

// The notices of what befell the player's save. One says that progress cannot be saved: the save keeps in memory what
// it could not write and writes it with the next commit that can, so nothing is lost unless the game ends first. The
// other says that the save could not be read and was put aside, so that the game started afresh; it is told in later
// runs too until the player has closed it once. The player hears of each once a run, on the menus, when no tutorial,
// leaving pop-up, change of scene or other notice would be cut short. A tutorial that begins over a notice takes its
// place, and the notice is told once the tutorial is over.
namespace qor::saveFailureNotice {

/// The layout of the notice that progress cannot be saved.
constexpr const char* FORM = "save_failed";
/// The layout of the notice that the save could not be read and was put aside.
constexpr const char* MOVED_FORM = "save_moved";

/// While the scene is on the stage, shows each notice once it is due.
void watchFrom(tessel::Scene& scene);

} // namespace qor::saveFailureNotice
