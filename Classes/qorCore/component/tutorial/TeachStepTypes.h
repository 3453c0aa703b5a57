#pragma once

namespace cc {

/// The framework's types of tutorial step: 0 tap a rectangle, 1 drag from one to another, 2 wait, 3 change the mask,
/// 4 bring the mask in.
void registerUIDefaultTeachType();

} // namespace cc

namespace qor {

/// The game's: 0 tap a named control, in place of the framework's 0, and 5 tap a rectangle apart from the hole.
void registerUIDefaultTeachType();

} // namespace qor
