#pragma once

#include <string>

namespace qor {

class Controls;
class Player;

/// Puts a plane that never fires under the control. Null when the control or the plane is missing.
Player* addShowcase(const Controls& controls, const std::string& holder, int plane, float scale = 1);

} // namespace qor
