#pragma once

#include "qorCore/component/base/SingletonT.h"

namespace qor {

/// What the end of a battle tells the main menu, across the change of scene.
class gameStateM : public cc::SingletonT<gameStateM> {
public:
    enum class Return { None = 0, FromLevel = 1, FromPvpBox = 2 };

    /// The level to open next.
    int nextLevel = 1;
    Return returnState = Return::None;
};

} // namespace qor
