#pragma once

namespace qor {

/// Tells the UI manager which class builds each layout. A layout that is not named here has no code of its own.
void registerForms();

} // namespace qor
