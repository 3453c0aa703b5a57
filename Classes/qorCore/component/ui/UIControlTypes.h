#pragma once

namespace cc {

/// Gives the UI manager a creator for each of the control types 0 to 23.
void registerUIControlTypes();

} // namespace cc
